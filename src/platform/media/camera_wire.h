#pragma once

// What the app and the camera program beside it say to each other. The program ends when its input does, so
// that it never outlives the app.
namespace platform::camerawire {

/// With this argument, the program writes whether the computer has a camera: `cameraAnswer` or
/// `noCameraAnswer`, on a line.
inline constexpr char askArgument[] = "ask";
inline constexpr char cameraAnswer[] = "camera";
inline constexpr char noCameraAnswer[] = "none";

/// With this argument, the program shows the viewfinder. When the user takes the photo, it writes it as a
/// JPEG of `photoQuality` and ends with 0; cancelled or failing, it writes nothing and ends with another
/// code.
inline constexpr char takeArgument[] = "take";
inline constexpr int photoQuality = 95;

}  // namespace platform::camerawire
