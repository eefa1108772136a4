// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteSource.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace sonaveld::wavefile {

bool MemoryByteSource::read(std::uint64_t offset, std::span<std::byte> out) const
{
    // Testing the offset first keeps `m_bytes.size() - offset` from wrapping. For example, with
    // size 10, offset 8 and 4 bytes wanted, 4 > 2 fails the read. An empty `out` at offset == size
    // succeeds.
    if (offset > m_bytes.size() || out.size() > m_bytes.size() - offset)
        return false;
    std::memcpy(out.data(), m_bytes.data() + offset, out.size());
    return true;
}

FileByteSource::~FileByteSource()
{
    if (m_file)
        std::fclose(m_file);
}

bool FileByteSource::open(const std::string& path, std::string& error)
{
    // If a later step fails, the handle stays in m_file and the destructor closes it.
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file) {
        error = std::strerror(errno);
        return false;
    }
    struct stat status
    {
    };
    if (fstat(fileno(m_file), &status) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? "is a directory" : "not a regular file";
        return false;
    }
    // The size is taken once here, and every later read is bounded by it.
    m_size = std::uint64_t(status.st_size);
    return true;
}

bool FileByteSource::read(std::uint64_t offset, std::span<std::byte> out) const
{
    if (!m_file || offset > m_size || out.size() > m_size - offset)
        return false;
    // Seek and read each time, because reads may come at any offset. A short fread, as when the
    // file shrank, makes the read fail.
    if (fseeko(m_file, off_t(offset), SEEK_SET) != 0)
        return false;
    return std::fread(out.data(), 1, out.size(), m_file) == out.size();
}

} // namespace sonaveld::wavefile
