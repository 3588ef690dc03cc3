#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/core/math.h"

namespace tupsanor {
namespace {

constexpr float kLongestKeptSeconds = 6;
constexpr float kPieceSeconds = 0.25f;
constexpr std::size_t kPiecesAhead = 4;

// A new buffer with what comes next, or 0 when nothing does.
ALuint Decode(Decoder& decoder, float seconds, bool loop) {
  std::vector<float> samples = decoder.Read(seconds, loop);
  if (samples.empty()) return 0;
  // OpenAL shares a mono sound between the speakers, which would leave it quieter than stereo.
  if (decoder.Channels() == 1) {
    for (float& sample : samples) sample *= std::numbers::sqrt2_v<float>;
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
               samples.data(), samples.size() * sizeof(float), decoder.Rate());
  return buffer;
}

ALint Query(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

// Both ask for OpenAL's own limiter, which is off for float output: many loud sounds at once are
// then squeezed instead of clipped. Nothing has a position, so headphone filtering is not wanted.
std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int rate) {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               rate,
                               0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<Mixer>(new Mixer(device, context));
}

Mixer::~Mixer() {
  voices_.clear();
  for (const auto& [file, buffer] : decoded_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void Mixer::Play(int number, const Sound& sound) {
  Voice& voice = voices_[number];
  if (voice.source == 0) return Stop(number);  // the device has no more to give
  Adjust(number, sound.volume, sound.pitch);
  if (sound.seconds > kLongestKeptSeconds) {
    voice.stream.emplace(sound.file);
    voice.loop = sound.loop;
    // The default resampler is linear, which adds a fizz to music. The last is the best.
    alSourcei(voice.source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    return;  // the next refill starts it
  }
  const auto [entry, fresh] = decoded_.try_emplace(sound.file);
  if (fresh) {
    Decoder decoder(sound.file);
    entry->second = Decode(decoder, kLongestKeptSeconds, false);
  }
  alSourcei(voice.source, AL_BUFFER, entry->second);
  alSourcei(voice.source, AL_LOOPING, sound.loop);
  alSourcePlay(voice.source);
}

void Mixer::Adjust(int number, float volume, float pitch) {
  const auto found = voices_.find(number);
  if (found == voices_.end()) return;
  alSourcef(found->second.source, AL_GAIN, Clamp01(volume));
  alSourcef(found->second.source, AL_PITCH, pitch);
}

void Mixer::Stop(int number) { voices_.erase(number); }

void Mixer::Refill() {
  for (auto at = voices_.begin(); at != voices_.end();) {
    at = at->second.Refill() ? std::next(at) : voices_.erase(at);
  }
}

std::vector<float> Mixer::Render(int count) {
  std::vector<float> samples(2 * count);
  alcRenderSamplesSOFT(device_, samples.data(), count);
  return samples;
}

Mixer::Voice::~Voice() {
  if (source != 0) alDeleteSources(1, &source);
  alDeleteBuffers(pieces.size(), pieces.data());
}

bool Mixer::Voice::Refill() {
  const bool playing = Query(source, AL_SOURCE_STATE) == AL_PLAYING;
  if (!stream) return playing;
  for (int spent = Query(source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
    alSourceUnqueueBuffers(source, 1, pieces.data());
    alDeleteBuffers(1, pieces.data());
    pieces.erase(pieces.begin());
  }
  while (pieces.size() < kPiecesAhead) {
    const ALuint piece = Decode(*stream, kPieceSeconds, loop);
    if (piece == 0) break;
    alSourceQueueBuffers(source, 1, &piece);
    pieces.push_back(piece);
  }
  // This starts a new stream, and also one that ran dry while the machine was busy.
  if (!playing && !pieces.empty()) alSourcePlay(source);
  return !pieces.empty();
}

}  // namespace tupsanor
