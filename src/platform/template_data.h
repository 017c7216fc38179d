// Object templates described as data. A description is a JSON object:
//   {"name": "Crate", "tag": "", "active": true,
//    "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//    "components": [{"type": "BoxCollider", "size": [1, 1]}, ...],
//    "children": [ <descriptions> ]}
// Every key but "name" may be left out. A component type is made by the
// factory registered under its name, which receives the component's JSON
// object (with "type") and adds the component to the object.
//
// FromJson checks the whole description when it is read and returns an error
// naming the source and the path of the bad field; instantiating a template
// made from data then cannot fail. Unknown keys of an object node are
// allowed; unknown component types and wrong value types are not. A type
// registered with a reader (RegisterComponentReader) has its component's
// keys checked by it at read time, unknown keys refused; a type registered
// with a bare factory gets its JSON as it is when instantiated, and such a
// factory may still throw std::exception from Instantiate for values only it
// can judge; the message is reported by the caller.
//
// The engine's component types (engine::RegisterEngineComponentFactories,
// called by the headless and the windowed runtime). Every key may be left
// out, the component's own default then stands. Numbers are JSON numbers,
// "int" a whole number; a vector is [x, y]; a colour is [r, g, b] or
// [r, g, b, a], each 0 to 1; sprite, clip and material names are looked up in
// the asset registry when the description is read, an unknown one refused.
// Every type also takes "enabled" (bool, the component's switch).
//   Rigidbody        bodyType "Dynamic" | "Kinematic" | "Static"; mass (> 0);
//                    gravityScale; linearDamping, angularDamping (>= 0);
//                    bullet (bool); constraints: a list of "FreezePositionX",
//                    "FreezePositionY", "FreezeRotation", "FreezePosition",
//                    "FreezeAll"; velocity (vector); angularVelocity
//                    (degrees per second)
//   every collider   trigger, usedByForceField (bool); offset (vector);
//                    friction, bounciness (>= 0); layer (int, 0 to 31)
//   CircleCollider   radius (>= 0)
//   BoxCollider      size (vector, >= 0)
//   CapsuleCollider  size (vector, >= 0)
//   PolygonCollider  points (a list of at least 3 vectors)
//   EdgeCollider     points (a list of at least 2 vectors)
//   ForceField       magnitude; falloff "None" | "InverseLinear" |
//                    "InverseSquare"
//   every drawable   sortingOrder (int); material (name)
//   SpriteRenderer   sprite (name); color; flipX, flipY (bool)
//   TrailRenderer    sprite (name); headColor, tailColor; time, headWidth,
//                    tailWidth, minVertexDistance (>= 0); emitting (bool)
//   ParticleEmitter  sheet (a list of sprite names, frame 0 first);
//                    burstCount (int >= 0); ratePerSecond, duration (>= 0);
//                    looping, playOnActivate, deactivateWhenDone (bool);
//                    lifetimeMin <= lifetimeMax, speedMin <= speedMax,
//                    sizeMin <= sizeMax (>= 0); directionDegrees;
//                    spreadDegrees (0 to 360); endSizeFactor (>= 0);
//                    gravity (vector); spinDegreesPerSecond (>= 0);
//                    startColor, endColor
//   AudioSource      clip (name); volume (0 to 1); loop, playOnAwake (bool);
//                    mixerGroup (string, the mixer parameter)
//   Camera           fieldOfView (1 to 179); depth; backgroundColor;
//                    rect [x, y, width, height] (fractions of the screen);
//                    clearFlags "SolidColor" | "DepthOnly" | "Nothing";
//                    cullingMask (int); nearClip (> 0) < farClip
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene.h"

namespace TemplateData {

using ComponentFactory = std::function<void(SceneObject&, const nlohmann::json& params)>;

// Reads one component's JSON object when the description is read: checks
// every key and returns the factory that adds the component (usually with the
// values already read, ignoring its params), or returns an empty function
// and sets `error` to "<field>: <problem>", the field's path within the
// component object ("radius", "points[2]").
using ComponentReader = std::function<ComponentFactory(const nlohmann::json& params, std::string& error)>;

// Registering a type again replaces its factory or reader.
void RegisterComponent(std::string type, ComponentFactory factory);
void RegisterComponentReader(std::string type, ComponentReader reader);
bool HasComponent(const std::string& type);

struct Result {
  ObjectTemplate value;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// `source` names the description in messages (a file name, usually).
Result FromJson(const nlohmann::json& description, const std::string& source);

}  // namespace TemplateData
