#pragma once
// The device's vibrator. The desktop has none: it counts requests so a test can see them.
namespace engine {

class VibrationSdk {
 public:
  virtual ~VibrationSdk() = default;
  virtual bool HasVibrator() const = 0;
  virtual void Vibrate(long milliseconds) = 0;
  virtual void Cancel() = 0;
};

class DesktopVibrationSdk : public VibrationSdk {
 public:
  bool HasVibrator() const override { return false; }
  void Vibrate(long milliseconds) override {
    ++count_;
    lastMilliseconds_ = milliseconds;
  }
  void Cancel() override {}
  int count() const { return count_; }
  long lastMilliseconds() const { return lastMilliseconds_; }

 private:
  int count_ = 0;
  long lastMilliseconds_ = 0;
};

using FakeVibrationSdk = DesktopVibrationSdk;

}  // namespace engine
