// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/frmMuziek.h"

frmMuziek::frmMuziek(AppPaths paths, std::unique_ptr<MusicPlayer> player, QObject* parent)
    : QObject(parent), MediaPlayer1(std::move(player)), m_paths(std::move(paths))
{
    setObjectName(QStringLiteral("frmMuziek"));
    Form_Load();
}

// Like the end of the program, destroying the host runs no close handler; the player's
// own destructor silences it.
frmMuziek::~frmMuziek() = default;

QString frmMuziek::tuneFile(int number)
{
    static const char* const files[] = {"wilucome.mid", "ballet.mid",      "highreel.mid",
                                        "furelise2.mid", "duits.mid",       "singingrain.mid",
                                        "pipeswed.mid",  "cooleys.mid"};
    if (number < 1 || number > 8)
        return {};
    return QString::fromLatin1(files[number - 1]);
}

QString frmMuziek::tunePath(int number) const
{
    const QString file = tuneFile(number);
    // The tunes live in the application folder's Geluid, like every other data file, so
    // they are found whatever the working folder is.
    return file.isEmpty() ? QString() : m_paths.geluid(file);
}

void frmMuziek::Form_Load()
{
    StartMuziek();
    WisselMuziek();
    WisselMuziek();
}

void frmMuziek::Form_Unload()
{
    if (MediaPlayer1->PlayState() == MusicPlayer::Playing)
        MediaPlayer1->Stop();
}

void frmMuziek::StartMuziek()
{
    MediaPlayer1->setFileName(tunePath(8));
    MediaPlayer1->Play();
}

void frmMuziek::WisselMuziek()
{
    if (MediaPlayer1->PlayState() == MusicPlayer::Playing) {
        MediaPlayer1->Stop();
        return;
    }
    if (MediaPlayer1->PlayState() == MusicPlayer::Stopped)
        MediaPlayer1->Play();
}

void frmMuziek::KiesMuziek()
{
    MediaPlayer1->Stop();
    const QString path = tunePath(m_keuze);
    if (!path.isEmpty())
        MediaPlayer1->setFileName(path);
    MediaPlayer1->setPlayCount(20);
    MediaPlayer1->Play();
}

#include "moc_frmMuziek.cpp"
