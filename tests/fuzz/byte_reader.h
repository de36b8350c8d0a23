// The fuzz input read one byte at a time; a byte past its end reads as 0, so every
// input, however short, plays to the end.
#pragma once

#include <cstddef>
#include <cstdint>

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};
