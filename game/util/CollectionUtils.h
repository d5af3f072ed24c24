// Random picks, in-place shuffles and chunking of lists.
//
// Picks draw exactly one number per call (generator.next(count)), so a seeded engine::Random gives a
// reproducible sequence of picks; without a generator the shared one, rand(), is used (seeded from a new
// Guid, so Guid::seedSource pins it; tests may also assign it). Picking from an empty list throws
// std::out_of_range.
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random/random.h"

class CollectionUtils {
  public:
    static engine::Random& rand();

    // The element at generator.next(size); any indexable container with size() (vectors, arrays).
    template <class List>
    static decltype(auto) random(List& list, engine::Random* generator = nullptr) {
        engine::Random& g = generator ? *generator : rand();
        const size_t index = size_t(g.next(int(std::size(list))));
        if (index >= std::size(list)) throw std::out_of_range("Index was out of range of the collection");
        return list[index];
    }

    // Fisher-Yates from the back, with a fresh generator per call (independent of rand()).
    template <class List>
    static void shuffle(List& list) {
        engine::Random g;
        int n = int(std::size(list));
        while (n > 1) {
            const int k = g.next(n);
            --n;
            using std::swap;
            swap(list[size_t(k)], list[size_t(n)]);
        }
    }

    // Chunks of `size` consecutive elements, the last possibly shorter, produced one at a time as they are
    // iterated: the chunk count and each chunk are read from `source` when that chunk is requested, so
    // changes between chunks show. `source` must outlive the iteration.
    template <class List>
    class PartitionView;
    template <class List>
    static PartitionView<List> partition(const List& source, int size) {
        requirePositive(size);
        return PartitionView<List>(source, size);
    }
    // The same chunks made at once.
    template <class T>
    static std::vector<std::vector<T>> partitionAll(const std::vector<T>& values, int chunkSize) {
        requirePositive(chunkSize);
        std::vector<std::vector<T>> chunks;
        for (size_t j = 0; j < values.size(); ++j) {
            if (j % size_t(chunkSize) == 0) chunks.emplace_back();
            chunks.back().push_back(values[j]);
        }
        return chunks;
    }

    // A decimal number's text without trailing fractional zeros: "1.2500" -> "1.25", "2.000" -> "2".
    static std::string normalizeDecimal(std::string_view value);

  private:
    static void requirePositive(int size) {
        if (size <= 0) throw std::invalid_argument("Partition size must be positive");
    }
};

template <class List>
class CollectionUtils::PartitionView {
  public:
    using Chunk = std::vector<std::decay_t<decltype(std::declval<const List&>()[0])>>;

    class iterator {
      public:
        using value_type = Chunk;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        Chunk operator*() const {
            Chunk chunk;
            const size_t count = std::size(*source_);
            for (size_t k = size_ * i_; k < count && k < size_ * (i_ + 1); ++k)
                chunk.push_back((*source_)[k]);
            return chunk;
        }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        void operator++(int) { ++i_; }
        // Only comparisons with end() are meaningful: the chunk count is read anew each time.
        friend bool operator==(const iterator& a, const iterator& b) { return a.done() == b.done(); }

      private:
        friend class PartitionView;
        iterator(const List* source, size_t size, bool end) : source_(source), size_(size), end_(end) {}
        bool done() const {
            if (end_ || !source_) return true;
            const size_t count = std::size(*source_);
            return i_ >= count / size_ + (count % size_ > 0 ? 1 : 0);
        }
        const List* source_ = nullptr;
        size_t size_ = 1;
        size_t i_ = 0;
        bool end_ = true;
    };

    iterator begin() const { return iterator(source_, size_, false); }
    iterator end() const { return iterator(source_, size_, true); }

  private:
    friend class CollectionUtils;
    PartitionView(const List& source, int size) : source_(&source), size_(size_t(size)) {}
    const List* source_;
    size_t size_;
};
