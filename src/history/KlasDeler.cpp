// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/KlasDeler.h"

#include "shell/Draden.h"
#include "shell/Instellingen.h"
#include "shell/MapBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Makes copies on one background thread, so that asking for one returns at once. deel() raises
// gevraagd and starts the thread the first time; loop() takes the request, runs kopie with the
// mutex released and keeps the outcome in mislukt. The flags are read and written under that
// mutex. The thread holds its own share of Gedeeld, so the state outlives the KlasDeler when the
// destructor stops waiting. In the other direction, spiegelGroei() brings the other computers'
// files to a local folder.
struct KlasDeler::Gedeeld {
    Kopie kopie;
    std::mutex mutex;
    std::condition_variable wacht; // for a copy asked for, and for the end of one
    bool gevraagd = false;
    bool bezig = false;
    bool mislukt = false;
    bool einde = false;
    bool gestart = false;

    void loop()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wacht.wait(lock, [&] { return gevraagd || einde; });
            // A request goes before the end: the loop returns only when einde is set and no copy
            // is asked for.
            if (!gevraagd)
                return;
            gevraagd = false;
            bezig = true;
            // Unlocked while copying, so deel() and bezig() do not wait for a slow folder; a
            // request made meanwhile raises gevraagd again and gets a copy of its own.
            lock.unlock();
            const bool gelukt = kopie();
            lock.lock();
            bezig = false;
            mislukt = !gelukt;
            wacht.notify_all();
        }
    }
};

KlasDeler::KlasDeler(Kopie kopie) : m_gedeeld(std::make_shared<Gedeeld>())
{
    m_gedeeld->kopie = std::move(kopie);
}

KlasDeler::KlasDeler(const KlasMap& klas, const QString& historyFolder, const QString& groei,
                     const QString& spiegel)
    : KlasDeler([klas = KlasMap(klas), historyFolder, groei, spiegel]() mutable {
          // A connection of this thread's own: the game's belongs to the game's thread.
          HistoryStore history(historyFolder);
          const bool gedeeld = klas.deel(history, groei);
          if (!spiegel.isEmpty())
              spiegelGroei(klas, spiegel);
          return gedeeld;
      })
{
}

bool KlasDeler::spiegelGroei(const KlasMap& klas, const QString& spiegel)
{
    if (!QDir().mkpath(spiegel))
        return false;
    const QDir map(klas.map()), hier(spiegel);
    const QString pattern = QLatin1Char('*') + QLatin1String(KlasMap::GroeiSuffix);
    const QString eigen = QFileInfo(klas.groeiCopy()).fileName();
    bool alles = map.exists();
    QStringList gezien;
    for (const QString& name : map.entryList({pattern}, QDir::Files)) {
        if (name == eigen || name.startsWith(QLatin1Char('.')))
            continue;
        mapbestand::Fout fout = mapbestand::Fout::Geen;
        const QByteArray text = mapbestand::lees(map.filePath(name), instellingen::MaxGrootte, &fout);
        if (fout == mapbestand::Fout::Mislukt)
            alles = false;
        if (fout != mapbestand::Fout::Geen)
            continue; // gone, too big, or no file of its own (a link, a FIFO): passed over
        // Noted before the local file is written, so a failed write does not let the clean-up
        // below remove the older mirror.
        gezien << name;
        QFile before(hier.filePath(name));
        // An equal mirror is left alone, so an unchanged copy costs no write.
        if (before.open(QIODevice::ReadOnly) && before.readAll() == text)
            continue;
        QSaveFile to(hier.filePath(name));
        // `alles` stands last on purpose: put first, one earlier failure would keep all later
        // files from being written.
        alles = to.open(QIODevice::WriteOnly) && to.write(text) == text.size() && to.commit() && alles;
    }
    if (map.exists()) // a copy gone from the class folder goes here too
        for (const QString& name : hier.entryList({pattern}, QDir::Files))
            if (!gezien.contains(name))
                QFile::remove(hier.filePath(name));
    return alles;
}

KlasDeler::~KlasDeler()
{
    std::unique_lock<std::mutex> lock(m_gedeeld->mutex);
    if (!m_gedeeld->gestart)
        return;
    // The wait releases the mutex, which loop() needs to report that its copy has ended.
    const bool klaar = m_gedeeld->wacht.wait_for(lock, std::chrono::milliseconds(WachtBijEindeMs), [&] {
        return !m_gedeeld->gevraagd && !m_gedeeld->bezig;
    });
    m_gedeeld->einde = true;
    m_gedeeld->gevraagd = false; // a copy not begun is made next time
    m_gedeeld->wacht.notify_all();
    if (!klaar)
        // Waiting in the kernel on a stalled folder: the process ends without it.
        draden::losgelaten();
}

void KlasDeler::deel()
{
    const std::lock_guard<std::mutex> lock(m_gedeeld->mutex);
    // A flag and not a count: three calls during one copy give one more copy after it.
    m_gedeeld->gevraagd = true;
    if (!m_gedeeld->gestart) {
        m_gedeeld->gestart = true;
        std::thread([gedeeld = m_gedeeld] { gedeeld->loop(); }).detach();
    }
    m_gedeeld->wacht.notify_all();
}

bool KlasDeler::bezig() const
{
    const std::lock_guard<std::mutex> lock(m_gedeeld->mutex);
    return m_gedeeld->gevraagd || m_gedeeld->bezig;
}

bool KlasDeler::mislukt() const
{
    const std::lock_guard<std::mutex> lock(m_gedeeld->mutex);
    return m_gedeeld->mislukt;
}
