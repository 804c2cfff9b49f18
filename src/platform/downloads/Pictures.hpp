#pragma once
// Pictures made at run time, by name, for the engine's images and sprites:
// an Image whose sprite names one of them shows it. The front end draws them
// like the pictures painted by code or read from data/art. They last as long
// as the engine (the whole run).

#include <map>
#include <string>
#include <string_view>

#include "platform/core/System.hpp"
#include "platform/downloads/Picture.hpp"

namespace ef {

class Engine;

class Pictures : public System {
 public:
  explicit Pictures(Engine&) {}

  /// Keeps `picture` under `name` (replacing one of that name) and returns the name.
  const std::string& add(std::string name, Picture picture);
  /// The picture called `name`, or null.
  const Picture* find(std::string_view name) const;
  /// How many pictures are kept.
  std::size_t size() const { return pictures_.size(); }

 private:
  std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace ef
