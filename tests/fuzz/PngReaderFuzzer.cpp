// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes given to the PNG reader give a picture within the limits or a
// message, never a crash, a hang or a sanitizer report.

#include "PngReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace sonaveld::imaging;
    const PngDecodeResult result =
        decodePng(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (result.ok() == result.image.isNull())
        std::abort(); // exactly one of picture and message
    if (result.ok() && (quint32(result.image.width()) > kMaxPngSide ||
                        quint32(result.image.height()) > kMaxPngSide))
        std::abort();
    return 0;
}
