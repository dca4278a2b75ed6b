// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class folder that every account may write (mode 1777): a classmate may plant anything
// under any name before an account writes there. Nothing outside the folder may change and
// no row of the account's own history may go.
#include "history/KlasMap.h"
#include "shell/Groei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Plant { Link, Fifo, Map, Groot, Rommel };

const char* naamVan(Plant p)
{
    switch (p) {
    case Plant::Link:
        return "a link to a file outside";
    case Plant::Fifo:
        return "a FIFO";
    case Plant::Map:
        return "a folder";
    case Plant::Groot:
        return "a huge file";
    case Plant::Rommel:
        return "garbage";
    }
    return "";
}

// Puts `p` at `path`; a link points at `doel`.
bool plant(Plant p, const QString& path, const QString& doel)
{
    const QByteArray name = QFile::encodeName(path);
    switch (p) {
    case Plant::Link:
        return QFile::link(doel, path);
    case Plant::Fifo:
        return ::mkfifo(name.constData(), 0666) == 0;
    case Plant::Map:
        return QDir().mkdir(path);
    case Plant::Groot: {
        QFile f(path); // sparse: over every limit, yet takes no room
        return f.open(QIODevice::WriteOnly) && f.resize(300LL * 1024 * 1024);
    }
    case Plant::Rommel: {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("rommel rommel rommel\n") > 0;
    }
    }
    return false;
}

QByteArray inhoud(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(onleesbaar)");
}

bool gewoonBestand(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Files outside the class folder that a planted link points at: a secret, another history's
// removal of Mila dated in the future, and grow-along counts saved "later" than Mila's own.
struct Buiten {
    QString map;
    QString geheim() const { return map + "/geheim.txt"; }
    QString namen() const { return map + "/namen"; }
    QString groei() const { return map + "/groei.ini"; }
    QString history() const { return map + "/ander/" + HistoryStore::FileName; }
    QString doel(const QString& name) const
    {
        if (name.endsWith(KlasMap::HistorySuffix) && !name.startsWith("pc1-anna"))
            return history(); // another computer's name, linked to a history that is no copy
        return name.endsWith(KlasMap::NamenSuffix) ? namen() : name.endsWith(".groei.ini") ? groei() : geheim();
    }
    bool maak() const
    {
        {
            HistoryStore ander(map + "/ander");
            for (int i = 0; i < 3; ++i)
                if (!ander.recordCheck("Mila", 4, 4, i + 1))
                    return false;
        }
        QFile a(geheim()), b(namen());
        return QDir().mkpath(map) && a.open(QIODevice::WriteOnly) && a.write("van mij\n") > 0
            && b.open(QIODevice::WriteOnly)
            && b.write(R"({"versie":1,"soort":"verwijderd","tijd":"2030-01-01T00:00:00.000Z","van":"Mila"})"
                       "\n") > 0
            && instellingen::bewaar(groei(), {{"kind_" + QString::fromLatin1(QByteArray("mila").toHex()) + "/wagens", 6},
                                               {"kind_" + QString::fromLatin1(QByteArray("mila").toHex()) + "/tijd",
                                                "2030-01-01T00:00:00.000Z"}});
    }
    // Every file as it is now, by name.
    QMap<QString, QByteArray> stand() const
    {
        QMap<QString, QByteArray> all;
        for (const QString& f : QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::System))
            all.insert(f, inhoud(map + '/' + f));
        return all;
    }
};

} // namespace

// A copy that cannot be written at its target is this history's failure to copy, never damage
// of the history itself.
TEST(HistoryStore, ACopyFailingAtItsTargetNeverSetsTheHistoryAside)
{
    for (const Plant p : {Plant::Rommel, Plant::Map, Plant::Link}) {
        SCOPED_TRACE(naamVan(p));
        QTemporaryDir dir;
        HistoryStore history(dir.filePath("eigen"));
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(history.recordCheck("Mila", 4, i % 5, i + 1));
        const QString buiten = dir.filePath("rommel.sqlite");
        QFile b(buiten);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly) && b.write("geen database") > 0);
        b.close();
        const QString target = dir.filePath("kopie.sqlite");
        ASSERT_TRUE(plant(p, target, buiten));
        EXPECT_FALSE(history.copyTo(target));
        EXPECT_EQ(history.checkCount("Mila"), 5);
        EXPECT_TRUE(history.setAsideFiles().isEmpty());
        EXPECT_EQ(inhoud(buiten), "geen database");
    }
}

// Every name an account writes or reads in the class folder, with each kind of file planted
// under it before the account shares its history, grow-along counts and a name change.
TEST(KlasMap, FilesPlantedInTheClassFolderHarmNoOne)
{
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const struct {
        QString naam;
        bool eigen; // one of this account's own copies
    } namen[] = {
        {"pc1-anna.geschiedenis.sqlite", true},
        {"pc1-anna.groei.ini", true},
        {"pc1-anna.namen", true},
        {".pc1-anna.geschiedenis.sqlite.tmp-" + pid, false}, // an older program's temp name
        {"pc2-bert.geschiedenis.sqlite", false},
        {"pc2-bert.namen", false},
        {"pc2-bert.groei.ini", false},
    };
    for (const auto& n : namen) {
        for (const Plant p : {Plant::Link, Plant::Fifo, Plant::Map, Plant::Groot, Plant::Rommel}) {
            SCOPED_TRACE(n.naam.toStdString() + ": " + naamVan(p));
            QTemporaryDir dir;
            const Buiten buiten{dir.filePath("buiten")};
            ASSERT_TRUE(buiten.maak());
            const QMap<QString, QByteArray> voor = buiten.stand();
            const QString map = dir.filePath("klas");
            ASSERT_TRUE(QDir().mkpath(map));
            ASSERT_EQ(::chmod(QFile::encodeName(map).constData(), 01777), 0);
            ASSERT_TRUE(plant(p, map + '/' + n.naam, buiten.doel(n.naam)));

            HistoryStore history(dir.filePath("anna"));
            for (int i = 0; i < 5; ++i)
                ASSERT_TRUE(history.recordCheck("Mila", 4, i % 5, i + 1));
            const QString groei = dir.filePath("anna/groei.ini");
            GroeiStanden standen(groei);
            ASSERT_TRUE(standen.bewaar("Mila", {4, 1, 0}, groei::GroeitMee));
            KlasMap klas(map, "pc1-anna");

            // A folder under the account's own copy cannot be replaced; anything else is.
            const bool vast = n.eigen && p == Plant::Map;
            EXPECT_EQ(klas.deel(history, groei), !(vast && !n.naam.endsWith(".namen")));
            EXPECT_EQ(klas.noteer({KlasMap::Soort::Hernoemd, QDateTime::currentDateTimeUtc(), "Bas", "Bastiaan"}),
                      !(n.naam == "pc1-anna.namen" && (p == Plant::Map || p == Plant::Groot)));
            if (n.eigen && !vast && !(n.naam.endsWith(".namen") && p == Plant::Groot))
                EXPECT_TRUE(gewoonBestand(map + '/' + n.naam));

            const KlasMap::Klas gelezen = klas.lees(history.path());
            qint64 controles = 0;
            for (const HistoryDayTotal& t : gelezen.totals)
                controles += t.controles;
            EXPECT_EQ(controles, 5);
            EXPECT_EQ(history.checkCount("Mila"), 5);
            EXPECT_TRUE(history.setAsideFiles().isEmpty());
            standen.setKlasMap(map, klas.groeiCopy());
            EXPECT_EQ(standen.stand("Mila").wagens, 4);
            EXPECT_EQ(buiten.stand(), voor);
            EXPECT_TRUE(QFileInfo(klas.groeiCopy()).size() <= GroeiStanden::MaxKopie);
        }
    }
}

// A grow-along file too big for the class folder goes there cut to the children saved last,
// never whole.
TEST(GroeiStanden, AFileTooBigForTheClassFolderIsCutToTheNewestChildren)
{
    QTemporaryDir dir;
    const QString groei = dir.filePath("groei.ini");
    QFile f(groei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 3,000 children, each saved a minute after the one before; padding makes the file big.
    const QByteArray vulsel(200, 'x');
    const QDateTime begin(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < 3000; ++i) {
        const QByteArray naam = "kind" + QByteArray::number(i);
        const QByteArray tijd = begin.addSecs(60 * i).toString(Qt::ISODateWithMs).toLatin1();
        f.write("[kind_" + naam.toHex() + "]\nnaam=" + naam + "\nwagens=" + QByteArray::number(2 + i % 5)
                + "\ntijd=" + tijd + "\nopmerking=" + vulsel + "\n\n");
    }
    f.close();
    ASSERT_GT(f.size(), GroeiStanden::MaxKopie);

    QTemporaryDir map;
    KlasMap klas(map.path(), "pc1-anna");
    HistoryStore history(dir.filePath("h"));
    ASSERT_TRUE(history.recordCheck("kind2999", 4, 4, 1));
    ASSERT_TRUE(klas.deel(history, groei));
    const QByteArray kopie = inhoud(klas.groeiCopy());
    EXPECT_LE(kopie.size(), GroeiStanden::MaxKopie);
    EXPECT_GT(kopie.size(), GroeiStanden::MaxKopie / 2); // filled, not emptied

    // Another computer finds the newest children's counts there, and none of the oldest.
    QTemporaryDir ander;
    GroeiStanden daar(ander.filePath("groei.ini"));
    daar.setKlasMap(map.path(), "pc2-bert.groei.ini");
    EXPECT_EQ(daar.stand("kind2999").wagens, 2 + 2999 % 5);
    EXPECT_EQ(daar.stand("kind2998").wagens, 2 + 2998 % 5);
    EXPECT_EQ(daar.stand("kind0").wagens, groei::Begin);
    EXPECT_EQ(daar.laatsteKeuze("kind1"), -1);
}

// The same with two real accounts (root only): a classmate's account plants links, FIFOs,
// huge files and garbage under the names of a child's account, which then plays and shares.
TEST(KlasMap, AClassmatesAccountHarmsNoOtherAccount)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make two accounts";
    const auto account = [](const QString& name) -> const passwd* {
        if (!::getpwnam(name.toLocal8Bit().constData())
            && QProcess::execute("useradd", {"--system", "--no-create-home", "--shell", "/usr/sbin/nologin", name}) != 0)
            return nullptr;
        return ::getpwnam(name.toLocal8Bit().constData());
    };
    const passwd* planterPw = account("wagonella-plant");
    if (!planterPw)
        GTEST_SKIP() << "cannot make a second account";
    const uid_t planter = planterPw->pw_uid;
    const gid_t planterGroep = planterPw->pw_gid;
    const passwd* kindPw = account("wagonella-kind");
    if (!kindPw)
        GTEST_SKIP() << "cannot make a second account";
    const uid_t kind = kindPw->pw_uid;
    const gid_t kindGroep = kindPw->pw_gid;

    for (const QString& naam : {QStringLiteral("pc1-kind.geschiedenis.sqlite"), QStringLiteral("pc1-kind.groei.ini"),
                                QStringLiteral("pc1-kind.namen")}) {
        for (const Plant p : {Plant::Link, Plant::Fifo, Plant::Groot, Plant::Rommel}) {
            SCOPED_TRACE(naam.toStdString() + ": " + naamVan(p));
            QTemporaryDir dir;
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            const QString thuis = dir.filePath("thuis"), map = dir.filePath("klas");
            const Buiten buiten{thuis + "/buiten"};
            ASSERT_TRUE(buiten.maak());
            ASSERT_TRUE(QDir().mkpath(map));
            ASSERT_EQ(::chmod(QFile::encodeName(map).constData(), 01777), 0);
            // The child's own account: its home, its grow-along counts.
            const QString groei = thuis + "/groei.ini";
            ASSERT_TRUE(GroeiStanden(groei).bewaar("Mila", {4, 1, 0}, groei::GroeitMee));
            ASSERT_EQ(QProcess::execute("chown", {"-R", QString("%1:%2").arg(kind).arg(kindGroep), thuis}), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(thuis).constData(), 0700), 0);
            const QMap<QString, QByteArray> voor = buiten.stand();

            // The classmate's file, planted before the child plays.
            const QString geplant = map + '/' + naam;
            ASSERT_TRUE(plant(p, geplant, buiten.doel(naam)));
            ASSERT_EQ(::lchown(QFile::encodeName(geplant).constData(), planter, planterGroep), 0);

            QProcess speler;
            speler.setProgram("setpriv");
            speler.setArguments({QString("--reuid=%1").arg(kind), QString("--regid=%1").arg(kindGroep), "--clear-groups",
                                 "--", KLAS_SHARER, thuis + "/geschiedenis", map, "pc1-kind", "Mila", "4", groei});
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HOME", thuis);
            speler.setProcessEnvironment(env);
            speler.start();
            ASSERT_TRUE(speler.waitForFinished(-1));
            ASSERT_EQ(speler.exitStatus(), QProcess::NormalExit) << speler.readAllStandardError().toStdString();

            EXPECT_EQ(buiten.stand(), voor);
            HistoryStore history(thuis + "/geschiedenis");
            EXPECT_EQ(history.checkCount("Mila"), 4);
            EXPECT_TRUE(history.setAsideFiles().isEmpty());
            // The planted file stays the classmate's; the child's own files there are its own.
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(geplant).constData(), &st), 0);
            EXPECT_TRUE(st.st_uid == planter || (st.st_uid == kind && S_ISREG(st.st_mode)));
            for (const QString& f : QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                if (f == naam)
                    continue;
                ASSERT_EQ(::lstat(QFile::encodeName(map + '/' + f).constData(), &st), 0);
                EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_uid == kind) << f.toStdString();
            }
        }
    }
}
