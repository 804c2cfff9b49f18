#pragma once
// One showcased game as the showcase's provider delivers it.

#include <string>

namespace game {

struct MoreAppObject {
  std::string icon;          ///< address of the game's picture
  std::string info;          ///< free text
  std::string id;            ///< free text
  std::string name;          ///< free text
  std::string package_name;  ///< the game's store package identifier
  std::string status;        ///< free text
  std::string url;           ///< address opened when the game is chosen
};

}  // namespace game
