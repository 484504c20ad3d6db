#pragma once
// The device's vibrator. The desktop has none: it counts requests so a test can see them.
#include <cstdint>
#include <vector>

namespace engine {

class VibrationSdk {
 public:
  virtual ~VibrationSdk() = default;
  virtual bool HasVibrator() const = 0;
  virtual void Vibrate(long milliseconds) = 0;
  // Alternating off and on durations in milliseconds; `repeat` is the index to loop from, -1 none.
  virtual void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
  virtual void Cancel() = 0;
};

class DesktopVibrationSdk : public VibrationSdk {
 public:
  bool HasVibrator() const override { return false; }
  void Vibrate(long milliseconds) override {
    ++count_;
    lastMilliseconds_ = milliseconds;
  }
  void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override {
    ++patternCount_;
    lastPattern_ = pattern;
    lastRepeat_ = repeat;
  }
  void Cancel() override {}
  int count() const { return count_; }
  int patternCount() const { return patternCount_; }
  const std::vector<std::int64_t>& lastPattern() const { return lastPattern_; }
  int lastRepeat() const { return lastRepeat_; }
  long lastMilliseconds() const { return lastMilliseconds_; }

 private:
  int count_ = 0;
  long lastMilliseconds_ = 0;
  int patternCount_ = 0;
  std::vector<std::int64_t> lastPattern_;
  int lastRepeat_ = -1;
};

using FakeVibrationSdk = DesktopVibrationSdk;

}  // namespace engine
