// The mixer driver on SDL's silent device: streams, one-shots, stopping, clips that cannot be read, and
// placed sources as they come out of the mix.
#include "app/MixerAudio.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"

namespace {

// A mono 16-bit WAV of the given length in samples at 22050 Hz.
std::shared_ptr<const std::vector<uint8_t>> Wav(int samples) {
  auto bytes = std::make_shared<std::vector<uint8_t>>(44 + samples * 2, 0);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(bytes->data() + at, &v, 4); };
  auto put16 = [&](size_t at, uint16_t v) { std::memcpy(bytes->data() + at, &v, 2); };
  std::memcpy(bytes->data(), "RIFF", 4);
  put32(4, 36 + samples * 2);
  std::memcpy(bytes->data() + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, 22050);
  put32(28, 22050 * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(bytes->data() + 36, "data", 4);
  put32(40, samples * 2);
  for (int i = 0; i < samples; ++i) put16(44 + i * 2, static_cast<uint16_t>((i % 50) * 400));
  return bytes;
}

engine::AudioClip Clip(const std::string& name, int samples) { return {name, Wav(samples), ""}; }

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    driver = app::MixerAudioDriver::Open(true, error);
    ASSERT_TRUE(driver) << error;
  }
  void TearDown() override {
    driver.reset();
    SDL_Quit();
  }
  std::unique_ptr<app::MixerAudioDriver> driver;
};

TEST_F(MixerAudioTest, StreamsPlayUntilStoppedAndReplaceEachOther) {
  engine::AudioClip music = Clip("Sound_Lobby", 22050), other = Clip("Sound_Stage_1", 22050);
  driver->Play(1, music, true, 0.5f);
  EXPECT_TRUE(driver->IsPlaying(1));
  driver->Play(2, other, true, 1);  // a second source streams beside the first
  EXPECT_TRUE(driver->IsPlaying(1));
  EXPECT_TRUE(driver->IsPlaying(2));
  driver->SetVolume(1, 0);  // silent, still playing
  EXPECT_TRUE(driver->IsPlaying(1));
  driver->Play(1, other, true, 0.5f);
  EXPECT_TRUE(driver->IsPlaying(1));
  driver->Stop(1);
  driver->Stop(2);
  EXPECT_FALSE(driver->IsPlaying(1));
  EXPECT_FALSE(driver->IsPlaying(2));
  EXPECT_FALSE(driver->IsPlaying(3));
}

TEST_F(MixerAudioTest, AStreamThatDoesNotLoopEnds) {
  driver->Play(1, Clip("Short", 220), false, 1);
  bool ended = false;
  for (int i = 0; i < 200 && !ended; ++i) {  // the silent device still consumes sound in real time
    ended = !driver->IsPlaying(1);
    if (!ended) SDL_Delay(10);
  }
  EXPECT_TRUE(ended);
  driver->Play(2, Clip("Next", 22050), true, 1);  // the music stream is free again
  EXPECT_TRUE(driver->IsPlaying(2));
}

TEST_F(MixerAudioTest, UnreadableClipsPlayNothingAndAreReported) {
  engine::Log::ClearCaptured();
  auto junk = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'n', 'o', 'p', 'e'});
  driver->Play(1, {"Broken", junk, ""}, true, 1);
  EXPECT_FALSE(driver->IsPlaying(1));
  driver->PlayOneShot(1, {"Broken", junk, ""}, 1);
  driver->PlayOneShot(1, {"Missing", nullptr, "/nonexistent/Sound_Click.wav"}, 1);
  driver->PlayOneShot(1, {"Empty", nullptr, ""}, 1);
  EXPECT_TRUE(engine::Log::CapturedContains("Broken"));
  EXPECT_TRUE(engine::Log::CapturedContains("Missing"));
  for (int i = 0; i < 40; ++i) driver->PlayOneShot(3, Clip("Hit", 2205), 1);  // more than the channels: dropped
  driver->SetVolume(3, 0.2f);
}

// Adds up how loud each side of the mixed output is. The silent device still mixes in real time, on its
// own thread.
struct SideMeter {
  std::atomic<int64_t> left{0}, right{0};
  static void Measure(void* self, Uint8* stream, int bytes) {
    auto* m = static_cast<SideMeter*>(self);
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    int64_t l = 0, r = 0;
    for (int i = 0; i + 1 < bytes / 2; i += 2) l += std::abs(samples[i]), r += std::abs(samples[i + 1]);
    m->left += l;
    m->right += r;
  }
  void Reset() { left = right = 0; }
  /// Waits, up to two seconds, until the mix has carried this much sound on either side.
  bool Heard(int64_t amount) {
    for (int i = 0; i < 200 && left + right < amount; ++i) SDL_Delay(10);
    return left + right >= amount;
  }
};

TEST_F(MixerAudioTest, APlacedSourceComesFromItsSideAtItsDistancesVolume) {
  SideMeter meter;
  Mix_SetPostMix(SideMeter::Measure, &meter);
  const engine::AudioClip hit = Clip("Hit", 22050 * 4);
  constexpr int64_t kEnough = 200'000'000;

  driver->Place(1, {1, 1});  // wholly to the right at full volume
  driver->PlayOneShot(1, hit, 1);
  ASSERT_TRUE(meter.Heard(kEnough));
  EXPECT_GT(meter.right, 8 * meter.left);

  Mix_HaltChannel(-1);
  meter.Reset();
  driver->Place(1, {0.5f, -1});  // to the left, at half the volume
  driver->PlayOneShot(1, hit, 1);
  ASSERT_TRUE(meter.Heard(kEnough));
  EXPECT_GT(meter.left, 8 * meter.right);
  for (int c = 0; c < 32; ++c) {
    if (Mix_Playing(c)) EXPECT_EQ(Mix_Volume(c, -1), MIX_MAX_VOLUME / 2) << c;
  }
  driver->Place(1, {0, 0});  // out of hearing while it plays
  for (int c = 0; c < 32; ++c) {
    if (Mix_Playing(c)) EXPECT_EQ(Mix_Volume(c, -1), 0) << c;
  }

  // An unplaced source on the same channels is heard from both sides.
  Mix_HaltChannel(-1);
  meter.Reset();
  driver->PlayOneShot(2, hit, 1);
  ASSERT_TRUE(meter.Heard(kEnough));
  EXPECT_NEAR(static_cast<double>(meter.left) / meter.right, 1, 0.05);
  Mix_SetPostMix(nullptr, nullptr);
}

}  // namespace
