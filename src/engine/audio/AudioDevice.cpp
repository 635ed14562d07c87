/*
 * Plays voices on a fixed set of OpenAL sources, matched by take number to the list given to each
 * `Sound` call. A clip's samples are uploaded when first needed, shared by the takes that play it,
 * and dropped once the clip is gone. `AudioDevice::Open` makes the device and its context and
 * hands both to `OpenAlDevice`, which closes them. Speakers and loopback share all this; they
 * differ in the attributes asked for and in whether `SetSuspended` or `Read` has an effect.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Audio.h"

namespace qm {
namespace {

/// Leaves the limiter little to do until several loud sounds meet.
constexpr float kMasterGain = 0.8f;

/// The system's sound libraries complain at length on standard error while they look for a card that is not there.
class QuietStandardError {
public:
    // Keeps a duplicate of standard error and points the descriptor at the null device. Closing
    // the sink is fine after `dup2`, which left a second descriptor to it. Without a duplicate
    // nothing is redirected, since it could not be put back.
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink < 0) return;
        if (saved >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~QuietStandardError() {
        if (saved < 0) return;
        // Flushed before the switch, so that text still buffered goes to the sink too.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved;
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context, Output output)
        : device(device), context(context), output(output) {
        // The calls below act on the current context, so this comes first.
        alcMakeContextCurrent(context);
        // A voice's gain already allows for distance; OpenAL must not weaken it a second time.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, kMasterGain);
        for (Channel& channel : channels) alGenSources(1, &channel.source);
    }

    ~OpenAlDevice() override {
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // uses. The context is destroyed only once it is no longer current, and the device last.
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Sound(const std::vector<Voice>& voices) override {
        for (Channel& channel : channels) {
            // Ended takes are released before new ones begin, so that their channels can be used
            // again in the same call.
            if (channel.take != 0 && std::ranges::count(voices, channel.take, &Voice::take) == 0) Release(channel);
        }
        // Has to follow the releases, which detach the buffers.
        DropUnusedBuffers();
        for (const Voice& voice : voices) {
            if (const Channel* sounding = ChannelOf(voice.take)) {
                Adjust(*sounding, voice);
            } else if (Channel* idle = ChannelOf(0)) {
                // A voice that finds no idle channel is skipped, and gets another chance at the
                // next call that lists it.
                Begin(*idle, voice);
            }
        }
    }

    void SetSuspended(bool suspended) override {
        if (output == Output::Speakers) suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
    }

    std::vector<Vec2> Read(int frames) override {
        std::vector<Vec2> mix(output == Output::Loopback ? std::max(frames, 0) : 0);
        // `Vec2` serves as one stereo frame of two floats, the format that `Attributes` asks for.
        if (!mix.empty()) alcRenderSamplesSOFT(device, mix.data(), frames);
        return mix;
    }

private:
    struct Channel {
        ALuint source = 0;
        /// 0 while it is idle.
        uint64_t take = 0;
    };

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint name = 0;
    };

    // Passing 0 finds an idle channel, as the mixer numbers takes from 1.
    Channel* ChannelOf(uint64_t take) {
        const auto found = std::ranges::find(channels, take, &Channel::take);
        return found == channels.end() ? nullptr : &*found;
    }

    void Begin(Channel& channel, const Voice& voice) {
        channel.take = voice.take;
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
        // Stereo goes straight to the two speakers, as it was mixed.
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, voice.clip->channels == 2);
        // A take that was crowded out and returns goes on from where its cursor has got to, not
        // from the start.
        alSourcef(channel.source, AL_SEC_OFFSET, voice.cursor);
        Adjust(channel, voice);
        alSourcePlay(channel.source);
    }

    // Sent at every call, so changes to a source are heard while it plays. The cursor is not among
    // them: once begun, a take runs on the device's own clock.
    static void Adjust(const Channel& channel, const Voice& voice) {
        alSourcef(channel.source, AL_GAIN, voice.gain);
        alSourcef(channel.source, AL_PITCH, voice.pitch);
        alSourcei(channel.source, AL_LOOPING, voice.loop);
        // OpenAL's listener stays at its origin and looks along -z.
        alSource3f(channel.source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
    }

    static void Release(Channel& channel) {
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        channel.take = 0;
    }

    ALuint BufferOf(const AudioClip& clip) {
        for (const Buffer& buffer : buffers) {
            // An expired clip locks to null and matches nothing, so a new clip at a reused address
            // cannot pick up the old one's samples.
            if (buffer.clip.lock().get() == &clip) return buffer.name;
        }
        // The clip must be owned by a `shared_ptr`. Otherwise this weak pointer starts out
        // expired, and the buffer counts as unused at once.
        Buffer& buffer = buffers.emplace_back(Buffer{clip.weak_from_this()});
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
        return buffer.name;
    }

    void DropUnusedBuffers() {
        std::erase_if(buffers, [](const Buffer& buffer) {
            if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
            return buffer.clip.expired();
        });
    }

    ALCdevice* device;
    ALCcontext* context;
    Output output;
    // The mixer cuts its list to the same limit, so each voice it chooses finds a channel.
    std::array<Channel, Audio::kVoiceLimit> channels;
    std::vector<Buffer> buffers;
};

// Names and values alternate, and a 0 ends the list.
std::vector<ALCint> Attributes(AudioDevice::Output output) {
    std::vector<ALCint> pairs{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == AudioDevice::Output::Loopback) {
        pairs.insert(pairs.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        pairs.insert(pairs.end(), {ALC_FREQUENCY, Audio::kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE});
    }
    pairs.push_back(0);
    return pairs;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Output output) {
    const QuietStandardError quiet;
    ALCdevice* device = output == Output::Speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, Attributes(output).data())) {
        return std::make_unique<OpenAlDevice>(device, context, output);
    }
    // No `OpenAlDevice` was made to own the device, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace qm
