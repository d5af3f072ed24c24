// A list kept in the order things were added, with removal in constant time: a removed entry leaves a
// hole that iteration skips, and compact() squeezes the holes out once they are as many as the entries
// (telling each entry its new slot). Iterating while entries are removed is safe; compact only where
// nothing iterates.
#pragma once

#include <cstddef>
#include <vector>

namespace engine::detail {

template <class T>
class SlotList {
  public:
    void add(T* item, size_t& slot) {
        slot = items_.size();
        items_.push_back(item);
    }
    void remove(size_t slot) {
        if (slot < items_.size() && items_[slot]) {
            items_[slot] = nullptr;
            ++holes_;
        }
    }
    template <class SlotOf>
    void compact(SlotOf slotOf) {
        if (holes_ == 0 || holes_ * 2 < items_.size()) return;
        size_t kept = 0;
        for (T* item : items_)
            if (item) {
                slotOf(*item) = kept;
                items_[kept++] = item;
            }
        items_.resize(kept);
        holes_ = 0;
    }
    size_t size() const { return items_.size() - holes_; }

    // Slots, holes included, for index loops that must see entries added meanwhile.
    size_t slots() const { return items_.size(); }
    T* at(size_t slot) const { return items_[slot]; }

    class Iterator {
      public:
        Iterator(const std::vector<T*>& items, size_t i) : items_(&items), i_(i) { skip(); }
        T* operator*() const { return (*items_)[i_]; }
        Iterator& operator++() {
            ++i_;
            skip();
            return *this;
        }
        bool operator!=(const Iterator& o) const { return i_ != o.i_; }

      private:
        void skip() {
            while (i_ < items_->size() && !(*items_)[i_])
                ++i_;
        }
        const std::vector<T*>* items_;
        size_t i_;
    };
    Iterator begin() const { return Iterator(items_, 0); }
    Iterator end() const { return Iterator(items_, items_.size()); }

  private:
    std::vector<T*> items_;
    size_t holes_ = 0;
};

}  // namespace engine::detail
