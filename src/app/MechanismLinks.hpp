#pragma once
// Which objects of a level set which others moving, read from the references
// the mechanism components already hold: a button's plate and the gate its
// rope lifts (all plain buttons lift all plain gates together), a lever and
// its gate or mirrors, a mirror handle and its mirrors, the chain heads and
// the chains (they run together), a lamp with gates and the targets its beam
// must reach. The window draws each link in a colour and with a mark of its
// own on both ends, with a quiet cable between them, so that cause and effect
// are seen; every level gets them without any data of its own.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace ef {

class Engine;
class SceneObject;

/// What makes a link's objects move.
enum class LinkKind {
  Button,  ///< a pressure button's plate lifts a gate
  Lever,   ///< a lever moves a gate or turns mirrors
  Handle,  ///< a mirror handle turns mirrors
  Weight,  ///< a chain head (a weight) lets the chains run
  Beam,    ///< a beam on a target opens a gate
};

/// The small shape drawn on both ends of a link, so that colour is never the only cue.
enum class LinkMark { Circle, Triangle, Square, Diamond, Plus, Hexagon };

struct MechanismLink {
  LinkKind kind = LinkKind::Button;
  std::vector<const SceneObject*> causes;   ///< what the player works (plates, levers, weights, targets)
  std::vector<const SceneObject*> effects;  ///< what moves (gates, mirrors, chains)
  int style = 0;                            ///< the link's place in the level: its colour and mark
};

/// Every link of the engine's scene, in scene order of their first cause; each
/// link's style is its index. Objects that are gone or inactive are left out;
/// a link without a cause or an effect is not one.
std::vector<MechanismLink> mechanismLinks(const Engine& engine);

/// The colour of links of style `style`: a palette told apart by players with
/// any kind of colour vision (after Okabe and Ito), repeating after its end.
SDL_Color linkColour(int style);

/// The mark of links of style `style`. Colour and mark repeat at different
/// lengths, so two links of a level never share both.
LinkMark linkMark(int style);

/// How many colours the palette holds.
int linkColourCount();

}  // namespace ef
