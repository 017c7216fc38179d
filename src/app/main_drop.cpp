// tirachinas-drop: a headless physics demo. Drops boxes in rows onto an edge
// ground, lets them settle for a number of seconds of simulated time and
// prints where each one rests.
//
//   initialise: a runtime with the physics facility and a fixed 1/60 s frame
//   update:     run the frames for the asked time
//   report:     one line per box, then how many are still moving
#include "cli/command_line.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/scene/runtime.h"
#include "platform/files.h"
#include "platform/physics.h"

int main(int argc, char** argv) {
  CommandLine cl("tirachinas-drop", "Drops boxes on an edge ground and prints where they rest.");
  int boxes = 20;
  float seconds = 5;
  cl.Integer("--boxes", boxes, 1, 5000, "Number of boxes to drop (default 20)");
  cl.Number("--seconds", seconds, 0, 3600, "Simulated seconds to run (default 5)");
  std::string dataDir;
  // Every executable takes the data folder; this demo writes nothing there.
  cl.DataFolder("--data-dir", dataDir, "Folder for the player's files (this demo writes none)");
  if (auto code = cl.Parse(argc, argv)) return *code;
  if (!dataDir.empty()) Files::SetPersistentDataPath(dataDir);

  // initialise
  engine::Runtime runtime;
  runtime.AddModule<engine::PhysicsSystem>();
  Scene& scene = runtime.Scenes().Active();
  // A shallow valley, so the boxes gather without sliding off.
  scene.CreateObject("ground").AddComponent<EdgeCollider>(
      std::vector<Vec2>{{-40, 6}, {-20, 1}, {0, 0}, {20, 1}, {40, 6}});
  constexpr int kPerRow = 20;
  std::vector<SceneObject*> dropped;
  for (int i = 0; i < boxes; ++i) {
    SceneObject& box = scene.CreateObject("box " + std::to_string(i));
    box.SetPosition({static_cast<float>(i % kPerRow) * 1.1f - 10.5f, 3.f + static_cast<float>(i / kPerRow) * 1.2f, 0});
    box.SetRotation(static_cast<float>((i * 37) % 90));
    box.AddComponent<Rigidbody>();
    box.AddComponent<BoxCollider>(Vec2{0.8f, 0.8f});
    dropped.push_back(&box);
  }

  // update
  runtime.RunForSeconds(seconds);

  // report
  int moving = 0;
  std::printf("%d boxes after %.2f s (%d physics steps)\n", boxes, static_cast<double>(seconds),
              runtime.Get<engine::PhysicsSystem>().StepCount());
  for (int i = 0; i < boxes; ++i) {
    SceneObject& box = *dropped[static_cast<std::size_t>(i)];
    Rigidbody& body = *box.GetComponent<Rigidbody>();
    const bool awake = body.IsAwake();
    moving += awake ? 1 : 0;
    std::printf("box %4d  x %9.3f  y %8.3f  rotation %9.2f  %s\n", i, static_cast<double>(box.Position().x),
                static_cast<double>(box.Position().y), static_cast<double>(box.Rotation()),
                awake ? "moving" : "at rest");
  }
  std::printf("%d of %d boxes still moving\n", moving, boxes);
  return 0;
}
