// Game time and the application's run settings.
//
// Time::DeltaTime is the frame time scaled by the time scale; physics, tweens
// and the waits of timed routines all run on it, so a time scale of 0 holds
// them together. Time::UnscaledDeltaTime is the frame time as measured (the
// fixed frame time on the headless backend).
#pragma once

namespace Time {
float DeltaTime();
float UnscaledDeltaTime();
float TimeSinceStart();  // scaled seconds since the application started
float UnscaledTimeSinceStart();
int FrameCount();
float TimeScale();
void SetTimeScale(float scale);  // negative values are taken as 0
}  // namespace Time

namespace Application {
// The target frame rate; -1 lets the platform choose (vertical sync where
// the driver paces the frames with it, else 60 a second). Vertical sync
// count 0 turns it off, 1 waits for every refresh, 2 for every second one;
// while vertical sync paces the frames the target is not applied.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
void SetVSyncCount(int count);
int VSyncCount();
// Asks the application to end after the current frame.
void Quit();
bool QuitRequested();
// Whether the program can end itself: not in a browser, where the player
// closes the page; a game hides its quitting controls there.
bool CanQuit();
// A hint that memory no longer referenced may be given back; nothing depends
// on it being honoured.
void ReclaimMemory();
int ReclaimMemoryCount();
}  // namespace Application

// Critically damped smoothing toward a target with a velocity state (the
// closed form of a critically damped spring): smoothTime is about the time to
// reach the target, maxSpeed caps the speed (infinite by default), deltaTime
// defaults to Time::DeltaTime(). `velocity` carries the state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime);
