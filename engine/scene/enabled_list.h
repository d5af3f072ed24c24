// A per-type list of enabled components that a phase handler walks: a component joins on enable and
// leaves on disable and on destruction. `member` remembers whether it is in the list, so joining and
// leaving twice are harmless.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
void joinEnabledList(std::vector<T*>& list, T* self, bool& member) {
    if (member) return;
    list.push_back(self);
    member = true;
}

template <class T>
void leaveEnabledList(std::vector<T*>& list, T* self, bool& member) {
    if (!member) return;
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    member = false;
}

}  // namespace engine
