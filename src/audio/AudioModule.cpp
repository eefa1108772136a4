// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>
#include <unistd.h>

namespace sonaveld {

AudioModule::~AudioModule() = default;

QStringList AudioModule::candidatePaths()
{
    const QString file = QStringLiteral(SONAVELD_AUDIO_MODULE_FILE);
    // The executable's own folder, from the kernel (/proc/self/exe), not from argv[0] or the
    // current folder.
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList paths;
    if (!programFolder.isEmpty()) {
        paths << QDir(programFolder).filePath(file);
        paths << QDir::cleanPath(programFolder + u'/' +
                                 QStringLiteral(SONAVELD_AUDIO_MODULE_DIR_FROM_PROGRAM) + u'/' +
                                 file);
    }
    const QString installed = QStringLiteral(SONAVELD_AUDIO_MODULE_INSTALLED_DIR) + u'/' + file;
    if (!paths.contains(installed))
        paths << installed;
    return paths;
}

AudioBackend* AudioModule::load()
{
    if (m_tried)
        return m_backend.get();
    m_tried = true;
    QByteArray reason = "sonaveld-pulse.so not found";
    for (const QString& path : m_paths ? *m_paths : candidatePaths()) {
        const QByteArray file = QFile::encodeName(path);
        if (::access(file.constData(), F_OK) != 0)
            continue;
        // Bound at once, so that no symbol lookup is left for libpulse's thread to do later.
        void* handle = ::dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            reason = ::dlerror();
            break; // the module that is there is the one meant; an older one elsewhere is not
        }
        const auto entry =
            reinterpret_cast<AudioBackendEntry>(::dlsym(handle, kAudioBackendEntryName));
        AudioBackend* backend = entry ? entry(kAudioBackendVersion) : nullptr;
        if (!backend) {
            reason = file + (entry ? " is of another version" : " is not a sound module");
            ::dlclose(handle); // none of its code was used
            break;
        }
        m_backend.reset(backend);
        return backend;
    }
    qWarning("sonaveld: no sound: %s", reason.constData());
    return nullptr;
}

} // namespace sonaveld
