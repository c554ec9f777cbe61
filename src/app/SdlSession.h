// Starts and stops the SDL libraries the presenter uses (video when asked, image, fonts).
#pragma once

#include <string>

namespace app {

class SdlSession {
 public:
  /// With `video` the window system is started too; ok() tells whether everything asked for came up (a
  /// video driver that shows nothing, such as SDL's offscreen fallback, counts as not coming up).
  explicit SdlSession(bool video);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  bool ok() const { return ok_; }
  bool video() const { return video_; }
  const std::string& error() const { return error_; }

  /// True when a desktop session is there to show a window in.
  static bool DisplayAvailable();
  /// The display the environment names, for messages ("DISPLAY=:0").
  static std::string DescribeDisplay();

 private:
  bool ok_ = false;
  bool video_ = false;
  bool ttf_ = false;
  bool img_ = false;
  std::string error_;
};

}  // namespace app
