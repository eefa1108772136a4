// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace sonaveld::wavefile {

/// Bytes at any offset of a file or of memory, so the WAVE layout is read the same way from
/// both (files are read piece by piece, never whole).
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    /// Fills `out` from `offset`; false if the bytes are not all there or cannot be read.
    virtual bool read(std::uint64_t offset, std::span<std::byte> out) const = 0;
};

class MemoryByteSource final : public ByteSource
{
public:
    explicit MemoryByteSource(std::span<const std::byte> bytes) : m_bytes(bytes) {}
    std::uint64_t size() const override { return m_bytes.size(); }
    bool read(std::uint64_t offset, std::span<std::byte> out) const override;

private:
    std::span<const std::byte> m_bytes;
};

class FileByteSource final : public ByteSource
{
public:
    FileByteSource() = default;
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    /// Opens a regular file for reading; on failure `error` tells why.
    bool open(const std::string& path, std::string& error);
    std::uint64_t size() const override { return m_size; }
    bool read(std::uint64_t offset, std::span<std::byte> out) const override;

private:
    std::FILE* m_file = nullptr;
    std::uint64_t m_size = 0;
};

} // namespace sonaveld::wavefile
