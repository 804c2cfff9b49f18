/*
 * Keeps pictures in a map whose nodes stay put, so returned names and pointers remain valid while
 * other pictures are added.
 */
#include "platform/downloads/Pictures.hpp"

namespace ef {

EF_REGISTER_SYSTEM(Pictures, 32);

const std::string& Pictures::add(std::string name, Picture picture) {
  auto [it, inserted] = pictures_.insert_or_assign(std::move(name), std::move(picture));
  return it->first;
}

const Picture* Pictures::find(std::string_view name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace ef
