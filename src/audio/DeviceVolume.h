#pragma once

#include <QtGlobal>

#include <functional>

namespace sonaveld {

/// The volume of the sound output the tones play on, as one 32-bit word: left channel in the
/// low 16 bits, right channel in the high 16 bits, each 0..65535.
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
