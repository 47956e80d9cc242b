#pragma once
// A short list held in place, longer ones in a vector of their own: a finding concerns a few positions and
// rows, so that most findings of a large map need no room beyond their own.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zz {

template <class T, std::size_t N> class InlineList {
  public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = const T*;
    using const_iterator = const T*;

    InlineList() = default;
    InlineList(std::initializer_list<T> items) { assign(items.begin(), items.end()); }
    // A vector converts, so that a list is given as one.
    InlineList(const std::vector<T>& items) { // NOLINT(google-explicit-constructor)
        assign(items.begin(), items.end());
    }

    template <class It> void assign(It first, It last) {
        const auto count = static_cast<std::size_t>(std::distance(first, last));
        if (count <= N) {
            spilled_.clear();
            std::copy(first, last, held_.begin());
        } else {
            spilled_.assign(first, last);
        }
        size_ = static_cast<std::uint32_t>(count);
    }
    void push_back(const T& item) {
        if (size_ < N) {
            held_[size_] = item;
        } else {
            if (size_ == N) spilled_.assign(held_.begin(), held_.end());
            spilled_.push_back(item);
        }
        ++size_;
    }

    const T* data() const { return size_ <= N ? held_.data() : spilled_.data(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    const T& front() const { return data()[0]; }
    const T& back() const { return data()[size_ - 1]; }

    bool operator==(const InlineList& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }
    bool operator==(const std::vector<T>& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

  private:
    std::array<T, N> held_{}; // the items while there are at most N
    std::uint32_t size_ = 0;
    std::vector<T> spilled_; // all the items once there are more
};

} // namespace zz
