#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>

namespace coder
{
/** A growable two-dimensional array, column-major: rows are frames and
        columns are channels, so each channel is one contiguous run.

        Shrinking keeps the storage, so an array reused for blocks of the
        largest size it has seen never allocates again.
    */
template <typename T, int NumDims>
class array
{
    static_assert (NumDims == 2, "only two-dimensional arrays are used");

public:
    array() = default;
    array (std::size_t rows, std::size_t columns) { set_size (rows, columns); }

    array (const array& other) { *this = other; }
    array& operator= (const array& other)
    {
        if (this != &other)
        {
            set_size (other.numRows, other.numColumns);
            std::copy (other.begin(), other.end(), begin());
        }
        return *this;
    }

    // A moved-from array is empty, with no storage, so it can be refilled.
    array (array&& other) noexcept { *this = std::move (other); }
    array& operator= (array&& other) noexcept
    {
        if (this != &other)
        {
            storage = std::move (other.storage);
            capacity = std::exchange (other.capacity, 0);
            numRows = std::exchange (other.numRows, 0);
            numColumns = std::exchange (other.numColumns, 0);
        }
        return *this;
    }

    void set_size (std::size_t newRows, std::size_t newColumns)
    {
        reserve (newRows * newColumns);
        numRows = newRows;
        numColumns = newColumns;
    }

    void reserve (std::size_t elements)
    {
        if (elements > capacity)
        {
            storage = std::make_unique<T[]> (elements);
            capacity = elements;
        }
    }

    std::size_t size (int dimension) const { return dimension == 0 ? numRows : numColumns; }
    std::size_t numel() const { return numRows * numColumns; }
    bool empty() const { return numel() == 0; }

    T* data() { return storage.get(); }
    const T* data() const { return storage.get(); }

    T* column (std::size_t c)
    {
        assert (c < numColumns);
        return storage.get() + c * numRows;
    }
    const T* column (std::size_t c) const
    {
        assert (c < numColumns);
        return storage.get() + c * numRows;
    }

    T& operator() (std::size_t row, std::size_t c) { return column (c)[row]; }
    const T& operator() (std::size_t row, std::size_t c) const { return column (c)[row]; }

    T* begin() { return data(); }
    T* end() { return data() + numel(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + numel(); }

private:
    std::unique_ptr<T[]> storage;
    std::size_t capacity = 0;
    std::size_t numRows = 0;
    std::size_t numColumns = 0;
};
}
