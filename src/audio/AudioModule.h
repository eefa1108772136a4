// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioBackend.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace sonaveld {

/// The sound module (sonaveld-pulse.so: our libpulse client and libpulse with the libraries it
/// brings), opened with dlopen when the program asks for it, so that none of it is loaded or
/// bound while the first frame is made.
///
/// Where it is looked for, first found wins, never in the current folder:
/// - beside the executable (the build tree);
/// - the installed private library folder, relative to the executable's folder as it is from
///   the installed program folder (an installation moved elsewhere, or into ~/.local);
/// - the installed private library folder as configured (an absolute path compiled in).
/// A module that is missing, cannot be loaded or is of another version leaves no backend: the
/// program then runs silently, which is said once on standard error.
///
/// The module stays loaded for the rest of the process (libpulse's thread and exit handlers
/// must not lose their code); the backend is destroyed with this object.
/// Threads: GUI thread only.
class AudioModule
{
public:
    AudioModule() = default;
    /// Looks in `paths` instead, in that order.
    explicit AudioModule(QStringList paths) : m_paths(std::move(paths)) {}
    ~AudioModule();
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    /// Loads the module on the first call and makes its backend; later calls return the same.
    /// Null when there is none (see above).
    AudioBackend* load();

    /// The module file's places in the order they are tried.
    static QStringList candidatePaths();

private:
    std::optional<QStringList> m_paths;
    bool m_tried = false;
    std::unique_ptr<AudioBackend> m_backend;
};

} // namespace sonaveld
