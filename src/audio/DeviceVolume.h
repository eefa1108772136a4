// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <functional>

namespace sonaveld {

/// The volume word: the left channel's level in the low 16 bits, the right channel's in the
/// high 16 bits, each 0..65535.
constexpr quint32 volumeWord(quint16 left, quint16 right)
{
    return quint32(right) << 16 | left;
}
constexpr quint16 leftLevel(quint32 word)
{
    return quint16(word & 0xffffu);
}
constexpr quint16 rightLevel(quint32 word)
{
    return quint16(word >> 16);
}

/// The volume of the sound output the tones play on, as one volume word (see volumeWord()).
///
/// Used on the GUI thread only; no call blocks.
class DeviceVolume
{
public:
    virtual ~DeviceVolume() = default;

    /// Asks for the current volume word. `done` runs later on the GUI thread (or at once, when
    /// the answer is already known) with the word, or with 0 when there is no output to ask.
    virtual void read(std::function<void(quint32 word)> done) = 0;

    /// Sets both channels at once. Writes take effect in the order they were made; a write that
    /// cannot be carried out is dropped.
    virtual void write(quint32 word) = 0;
};

} // namespace sonaveld
