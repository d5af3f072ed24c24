// Fixed-size two-dimensional array of the grid code. Cells are kept row by row: cell (x, y) is element
// x + y * width. Indexing outside the sizes throws std::out_of_range "Invalid indices: (y, x)" (row first)
// and changes nothing; isWithinBounds never throws. Resize keeps every surviving cell at its (x, y).
//
// Stored in content (level records draw shapes with it) as {"array": [...], "height": h, "width": w};
// that layout is a stored format. A stored array whose length is not width * height is reported and the
// field keeps its value.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/json_access.h"

template <class T>
class Array2D {
  public:
    using Reference = typename std::vector<T>::reference;
    using ConstReference = typename std::vector<T>::const_reference;

    Array2D() = default;
    // Sizes are the caller's to keep non-negative.
    Array2D(int width, int height) : array_(size_t(width) * size_t(height)), height_(height), width_(width) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // The indexer: a[x, y].
    Reference operator()(int x, int y) { return array_[index(x, y)]; }
    ConstReference operator()(int x, int y) const { return array_[index(x, y)]; }

    bool isWithinBounds(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    // Same sizes, copied elements (references are shared, values copied).
    Array2D clone() const { return *this; }
    // Default elements, same sizes.
    void clear() { array_.assign(array_.size(), T{}); }
    void resize(int newWidth, int newHeight, const T& defaultValue) {
        std::vector<T> cells(size_t(newWidth) * size_t(newHeight), defaultValue);
        const int keepWidth = std::min(newWidth, width_);
        const int keepHeight = std::min(newHeight, height_);
        for (int x = 0; x < keepWidth; ++x)
            for (int y = 0; y < keepHeight; ++y)
                cells[size_t(x) + size_t(y) * size_t(newWidth)] =
                    array_[size_t(x) + size_t(y) * size_t(width_)];
        array_ = std::move(cells);
        width_ = newWidth;
        height_ = newHeight;
    }

    // The cells in storage order (x fastest).
    const std::vector<T>& cells() const { return array_; }

    friend bool operator==(const Array2D& a, const Array2D& b) = default;

  private:
    template <class, class>
    friend struct engine::FieldTraits;

    size_t index(int x, int y) const {
        if (!isWithinBounds(x, y))
            throw std::out_of_range("Invalid indices: (" + std::to_string(y) + ", " + std::to_string(x) +
                                    ")");
        return size_t(x) + size_t(y) * size_t(width_);
    }

    // Field order of the stored layout.
    std::vector<T> array_;
    int height_ = 0;
    int width_ = 0;
};

template <class T>
struct engine::FieldTraits<Array2D<T>> {
    static const char* kind() { return "Array2D"; }
    static void copy(Array2D<T>& d, const Array2D<T>& s, const CloneContext& c) {
        d.width_ = s.width_;
        d.height_ = s.height_;
        d.array_.assign(s.array_.size(), T{});
        for (size_t k = 0; k < s.array_.size(); ++k) {
            T value{};
            FieldTraits<T>::copy(value, static_cast<T>(s.array_[k]), c);
            d.array_[k] = value;
        }
    }
    static bool equals(const Array2D<T>& a, const Array2D<T>& b) {
        if (a.width_ != b.width_ || a.height_ != b.height_ || a.array_.size() != b.array_.size())
            return false;
        for (size_t k = 0; k < a.array_.size(); ++k)
            if (!FieldTraits<T>::equals(static_cast<T>(a.array_[k]), static_cast<T>(b.array_[k])))
                return false;
        return true;
    }
    static void write(const Array2D<T>& v, nlohmann::json& o, const WriteContext& c) {
        namespace ja = json_access;
        ja::makeObject(o);
        nlohmann::json& cells = ja::member(o, "array");
        ja::makeArray(cells);
        for (size_t k = 0; k < v.array_.size(); ++k)
            FieldTraits<T>::write(static_cast<T>(v.array_[k]), ja::append(cells), c);
        ja::setInt(ja::member(o, "height"), v.height_);
        ja::setInt(ja::member(o, "width"), v.width_);
    }
    static void read(Array2D<T>& v, const nlohmann::json& i, ReadContext& c) {
        namespace ja = json_access;
        const std::string expected =
            "{\"array\": [width * height cells], \"height\": rows, \"width\": columns}";
        const auto hasInteger = [&](const char* key) {
            return ja::contains(i, key) && ja::isInteger(ja::member(i, key));
        };
        if (!ja::isObject(i) || !ja::contains(i, "array") || !ja::isArray(ja::member(i, "array")) ||
            !hasInteger("height") || !hasInteger("width")) {
            c.fail(expected);
            return;
        }
        const int64_t width = ja::getInt(ja::member(i, "width"));
        const int64_t height = ja::getInt(ja::member(i, "height"));
        const nlohmann::json& cells = ja::member(i, "array");
        const size_t count = ja::size(cells);
        if (width < 0 || height < 0 || width > INT32_MAX || height > INT32_MAX ||
            uint64_t(width) * uint64_t(height) != count) {
            c.fail(expected);
            return;
        }
        Array2D<T> result{static_cast<int>(width), static_cast<int>(height)};
        const std::string base = c.path;
        for (size_t k = 0; k < count; ++k) {
            c.path = base + "/array/" + std::to_string(k);
            T value{};
            FieldTraits<T>::read(value, ja::at(cells, k), c);
            result.array_[k] = value;
        }
        c.path = base;
        v = std::move(result);
    }
};
