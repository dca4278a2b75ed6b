// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/NaamBox.h"

#include "shell/SpelerNaam.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// Invalid makes the line edit undo the change, so a letter typed past the limit does not appear.
// The length is counted by SpelerNaam::tekens, not by the size of the QString.
QValidator::State TekenGrens::validate(QString& input, int&) const
{
    return SpelerNaam::tekens(input) <= m_max ? Acceptable : Invalid;
}

// Made with `widget` as its parent, so the widget deletes it: callers create one with new and keep
// no pointer.
ZegBijAanwijzen::ZegBijAanwijzen(QWidget* widget, QString tekst, std::function<void(const QString&)> zeg)
    : QObject(widget), m_tekst(std::move(tekst)), m_zeg(std::move(zeg))
{
    widget->installEventFilter(this);
}

bool ZegBijAanwijzen::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) {
        // Pointer and focus share one flag, so a widget that has the focus is not spoken again
        // when the pointer comes in. Either of them leaving clears it: after FocusIn (spoken),
        // Enter (silent) and Leave, the next Enter speaks again though the focus never left.
        if (!m_erop && m_zeg)
            m_zeg(m_tekst);
        m_erop = true;
    } else if (event->type() == QEvent::Leave || event->type() == QEvent::FocusOut) {
        m_erop = false;
    }
    // The event is only watched; the widget must still get it for its own hover and focus drawing.
    return false;
}

void GroteKnop::keyPressEvent(QKeyEvent* event)
{
    // Return presses the button that has the ring. The key stops here: passed on, it could reach
    // the dialog and press its default button instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void GroteKnop::focusInEvent(QFocusEvent* event)
{
    QToolButton::focusInEvent(event);
    // The ring stays in sight as the arrows move it.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(this);
            break;
        }
}

namespace {
// Handles Return while the list of names is open: the marked name, if there is one, goes into the
// field, the list closes and the question is answered in one key press. It belongs to the
// completer and goes with it.
class ReturnFilter : public QObject {
public:
    ReturnFilter(QCompleter* aanvuller, QLineEdit* veld, std::function<void()> antwoord)
        : QObject(aanvuller), m_aanvuller(aanvuller), m_veld(veld), m_antwoord(std::move(antwoord))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        QAbstractItemView* lijst = m_aanvuller->popup();
        const QModelIndex gemarkeerd = lijst->currentIndex();
        // A current index alone is not enough, since a view can have one without showing it as
        // marked. When nothing is selected the typed text stays. The field is filled before
        // m_antwoord runs, because the callback reads its answer from there.
        if (gemarkeerd.isValid() && lijst->selectionModel()->isSelected(gemarkeerd))
            m_veld->setText(gemarkeerd.data(m_aanvuller->completionRole()).toString());
        lijst->hide();
        m_antwoord();
        // Return is used up here, so the completer's own filter does not handle it a second time.
        return true;
    }

private:
    QCompleter* m_aanvuller;
    QLineEdit* m_veld;
    std::function<void()> m_antwoord;
};
}

// The filter sits on the popup the completer has at this call; a popup set later would not have
// it.
void returnAntwoordt(QCompleter* aanvuller, QLineEdit* veld, std::function<void()> antwoord)
{
    // Installed after the completer's own filter, so it sees the key first.
    aanvuller->popup()->installEventFilter(new ReturnFilter(aanvuller, veld, std::move(antwoord)));
}

namespace {
/// A ring a child sees where the pointer or the keys are, on white buttons; its widths grow
/// with the text of `font`.
QString knopStijl(const QFont& font)
{
    // Worked out for a line of 20 pixels: border 4, focus ring 6, corner 10, padding 6. With the
    // focus the padding drops to 6 - (6 - 4) = 4, so border and padding together stay 10 and the
    // picture does not shift as the ring moves.
    const int regel = QFontMetrics(font).lineSpacing();
    const int rand = std::max(3, regel / 5), ring = std::max(5, regel / 3);
    return QStringLiteral(
               "QToolButton { background: white; border: %1px solid #d8d8d8; border-radius: %3px;"
               " padding: %4px; }"
               "QToolButton:hover { border-color: #8cb4f0; }"
               "QToolButton:focus { border: %2px solid #1e50c8; padding: %5px; }"
               "QToolButton:pressed { background: #ffe36b; }"
               "QToolButton:disabled { background: #f0f0f0; border-color: #f0f0f0; }")
        .arg(rand)
        .arg(ring)
        .arg(regel / 2)
        .arg(regel / 3)
        .arg(std::max(0, regel / 3 - (ring - rand)));
}

// Makes a button whose size follows the font: with a line of 20 pixels the picture's room is 133
// by 80. An empty `tekst` gives a button with the picture alone; the caller connects the click.
GroteKnop* maakKnop(QWidget* parent, const QImage& beeld, const QString& tekst, const QFont& font)
{
    const int hoog = 4 * QFontMetrics(font).lineSpacing(); // as wide as a wagon is
    const QSize maat(hoog * 5 / 3, hoog);
    auto* knop = new GroteKnop(parent);
    // Drawn at the size shown: an icon never grows past its picture.
    const qreal dpr = parent->devicePixelRatioF();
    // In device pixels: 133 by 80 on a screen with ratio 2 is drawn as 266 by 160. The pixmap is
    // given the same ratio below, so that it still counts as 133 by 80 in the layout.
    QImage getoond(maat * dpr, QImage::Format_ARGB32_Premultiplied);
    getoond.fill(Qt::transparent); // without a picture: its room, so every button is one size
    if (!beeld.isNull())
        getoond = beeld.scaled(maat * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(getoond);
    pixmap.setDevicePixelRatio(dpr);
    knop->setIcon(QIcon(pixmap));
    knop->setIconSize(maat);
    knop->setText(tekst);
    knop->setToolButtonStyle(tekst.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    knop->setFocusPolicy(Qt::StrongFocus);
    knop->setAccessibleName(tekst);
    knop->setStyleSheet(knopStijl(font));
    return knop;
}

/// The buttons in a grid of `kolommen`, the arrows moving between them; in a scroll area
/// when more than `rijen` rows would not fit.
QWidget* raster(QWidget* parent, const QList<QToolButton*>& knoppen, int kolommen, int rijen)
{
    // Has no parent yet: the scroll area takes it below, or else the layout the caller adds it to.
    auto* binnen = new QWidget;
    auto* grid = new QGridLayout(binnen);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* groep = new QButtonGroup(binnen); // arrows move the focus among a group's buttons
    groep->setExclusive(false);
    for (int i = 0; i < knoppen.size(); ++i) {
        knoppen[i]->setParent(binnen);
        // Filled row by row: with 4 columns, button 9 lands in row 2, column 1 (both from 0).
        // `kolommen` must be above 0.
        grid->addWidget(knoppen[i], i / kolommen, i % kolommen);
        groep->addButton(knoppen[i], i);
    }
    // Rounded up, so a last row that is partly filled counts: 13 buttons in 6 columns make (13 +
    // 5) / 6 = 3 rows.
    const int alleRijen = int((knoppen.size() + kolommen - 1) / kolommen);
    if (alleRijen <= rijen)
        return binnen;
    auto* scroll = new QScrollArea(parent);
    scroll->setWidget(binnen);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    binnen->adjustSize();
    // The average height of a row, spacing included: five rows of 550 pixels together give 110, so
    // three visible rows ask for 330.
    const int rij = binnen->sizeHint().height() / alleRijen;
    scroll->setMinimumHeight(rij * rijen);
    // Sideways scrolling is off, so the width must hold the whole grid and the vertical bar beside
    // it; otherwise the last column would be cut off.
    scroll->setMinimumWidth(binnen->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    return scroll;
}
}

// Asks for a name by typing or by tapping a child's button. Each way to answer (a button, OK,
// Return in the list) sets m_antwoord before accept(), so the answer is there when the dialog
// closes; cancelling leaves it untouched.
NaamBox::NaamBox(const Dialogs::NaamVraag& vraag, std::function<void(const QString&)> zeg,
                 const QFont& font, QWidget* parent)
    : QDialog(parent), m_namen(vraag.namen)
{
    setFont(font);
    setObjectName(QStringLiteral("naamBox"));
    setWindowTitle(vraag.title.isEmpty() ? QStringLiteral("Wagonella") : vraag.title);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(vraag.prompt, this);
    prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(prompt);
    m_veld = new QLineEdit(this);
    m_veld->setMinimumHeight(QFontMetrics(font).lineSpacing() * 8 / 5);
    if (vraag.maxTekens > 0)
        m_veld->setValidator(new TekenGrens(vraag.maxTekens, m_veld));
    prompt->setBuddy(m_veld);
    layout->addWidget(m_veld);

    // The known names, offered only once the letters fit one child or are enough.
    m_lijst = new QStringListModel(this);
    m_aanvuller = new QCompleter(m_lijst, this);
    // Tied with setWidget, not with QLineEdit::setCompleter: the field then does not open the list
    // by itself, and getypt() decides when names are shown. The price is that a picked name must
    // be put into the field by the connection below.
    m_aanvuller->setWidget(m_veld);
    // The model already holds just the names to offer, so the completer must not filter them
    // again.
    m_aanvuller->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_aanvuller->popup()->setFont(font);
    // textEdited comes from the user's typing only. With textChanged, the setText of a picked name
    // would call getypt() again.
    connect(m_veld, &QLineEdit::textEdited, this, &NaamBox::getypt);
    connect(m_aanvuller, qOverload<const QString&>(&QCompleter::activated), m_veld, &QLineEdit::setText);
    returnAntwoordt(m_aanvuller, m_veld, [this] {
        m_antwoord = m_veld->text();
        accept();
    });

    if (!vraag.kinderen.isEmpty()) {
        QFont naamFont = font;
        naamFont.setBold(true); // for the grown-up who reads along
        for (const Dialogs::Kind& kind : vraag.kinderen) {
            GroteKnop* knop = maakKnop(this, kind.beeld, kind.naam, font);
            knop->setFont(naamFont);
            // The name is copied into the lambda, as `kind` refers into `vraag` and the click
            // comes after this constructor has ended.
            connect(knop, &QToolButton::clicked, this, [this, naam = kind.naam] {
                m_antwoord = naam;
                accept();
            });
            if (zeg)
                new ZegBijAanwijzen(knop, kind.naam, zeg);
            m_kinderen << knop;
        }
        const int n = int(m_kinderen.size());
        // Up to 4 children stand in one row, 5 to 12 in rows of 4, more in rows of 6. So 10
        // children take 3 rows, 18 fill 3 rows of 6, and 20 need a fourth row and scroll.
        const int kolommen = n <= 4 ? n : n <= 12 ? 4 : 6;
        layout->addSpacing(QFontMetrics(font).lineSpacing() / 2);
        layout->addWidget(raster(this, m_kinderen, kolommen, 3));
    }

    m_knoppen = new QDialogButtonBox(this);
    QPushButton* ok = m_knoppen->addButton(QCoreApplication::translate("RealDialogs", "OK"),
                                           QDialogButtonBox::AcceptRole);
    m_knoppen->addButton(QCoreApplication::translate("RealDialogs", "Annuleren"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(m_knoppen, &QDialogButtonBox::accepted, this, [this] {
        m_antwoord = m_veld->text();
        accept();
    });
    connect(m_knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_knoppen);
    m_veld->setFocus();
}

// The model keeps its last names after the list closes, so the names count as offered only while
// the popup is visible.
QStringList NaamBox::aangeboden() const
{
    return m_aanvuller->popup()->isVisible() ? m_lijst->stringList() : QStringList();
}

// Runs after each edit by the user. SpelerNaam::aanvulling chooses the names; an empty result also
// closes a list left open by an earlier letter.
void NaamBox::getypt(const QString& tekst)
{
    const QStringList lijst = SpelerNaam::aanvulling(m_namen, tekst);
    if (lijst.isEmpty()) {
        m_aanvuller->popup()->hide();
        return;
    }
    m_lijst->setStringList(lijst);
    // The names are matched already, so the completer gets no prefix of its own to match.
    m_aanvuller->setCompletionPrefix(QString());
    m_aanvuller->complete();
}

// Lets a child choose a picture; the answer is its index in keuze.beelden. The lists of names,
// free marks and taken texts run along the same index, and may be shorter: a missing entry reads
// as no name, free, or no text.
BeeldRaster::BeeldRaster(const Dialogs::BeeldKeuze& keuze, std::function<void(const QString&)> zeg,
                         const QFont& font, QWidget* parent)
    : QDialog(parent)
{
    setFont(font);
    setObjectName(QStringLiteral("beeldRaster"));
    setWindowTitle(keuze.title.isEmpty() ? QStringLiteral("Wagonella") : keuze.title);
    auto* layout = new QVBoxLayout(this);
    auto* tekst = new QLabel(keuze.text, this);
    tekst->setTextFormat(Qt::PlainText);
    tekst->setAlignment(Qt::AlignCenter);
    QFont groot = font;
    groot.setBold(true);
    groot.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 1.4 : -1);
    // A font sized in pixels has no point size, so its pixel size grows by the same 1.4: 20
    // becomes 28.
    if (font.pointSizeF() <= 0)
        groot.setPixelSize(font.pixelSize() * 7 / 5);
    tekst->setFont(groot);
    layout->addWidget(tekst);
    for (int i = 0; i < keuze.beelden.size(); ++i) {
        GroteKnop* knop = maakKnop(this, keuze.beelden[i], QString(), font);
        const QString naam = keuze.namen.value(i);
        knop->setAccessibleName(naam);
        knop->setToolTip(naam);
        // An empty `vrij` means that every picture may be chosen.
        const bool vrij = keuze.vrij.isEmpty() || keuze.vrij.value(i, true);
        const QString bezet = vrij ? QString() : keuze.bezet.value(i);
        // Three cases: a free picture can be chosen, a taken one without a text is disabled, and a
        // taken one with a text stays enabled so that it still gets the tap.
        if (bezet.isEmpty()) {
            knop->setEnabled(vrij);
            connect(knop, &QToolButton::clicked, this, [this, i] {
                m_keuze = i;
                accept();
            });
        } else {
            // Pale, out of the arrows' way, but a tap tells whose it is.
            auto* bleek = new QGraphicsOpacityEffect(knop);
            bleek->setOpacity(0.3);
            knop->setGraphicsEffect(bleek);
            // Also what keeps the first ring off this button: it is still enabled, so the loop at
            // the end can tell it from a free one only by its focus policy.
            knop->setFocusPolicy(Qt::NoFocus);
            knop->setProperty("bezet", true);
            // Only the text above the grid changes; there is no accept(), so the child can go on
            // and choose another picture.
            connect(knop, &QToolButton::clicked, this, [this, tekst, bezet, zeg] {
                tekst->setText(bezet);
                if (zeg)
                    zeg(bezet);
            });
        }
        if (zeg && !naam.isEmpty())
            new ZegBijAanwijzen(knop, naam, zeg);
        m_knoppen << knop;
    }
    // 28 pictures fill the 4 rows of 7 without scrolling; one more makes a fifth row and a scroll
    // area.
    layout->addWidget(raster(this, m_knoppen, 7, 4));
    // The first picture that may be chosen has the ring.
    for (QToolButton* k : std::as_const(m_knoppen))
        if (k->isEnabled() && k->focusPolicy() != Qt::NoFocus) {
            // With pictures 0 and 1 taken, the ring starts on picture 2. When none is free, no
            // button is given the focus here.
            k->setFocus();
            break;
        }
}

#include "moc_NaamBox.cpp"
