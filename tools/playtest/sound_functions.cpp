#include "app/sound/cri_sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/recording.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

namespace Audio = Engine::Audio;

/// The entrances of the recording that was stopped last.
std::vector<Audio::Entrance> s_Heard;

Value Sounds(const Arguments&) {
    return Engine::ToValue(Audio::TakeStartedCues());
}

/// `record_sound(file)`: from now on, the mix goes to that WAV file.
void RecordSound(const Arguments& arguments) {
    Audio::Recording::Start(arguments[0].AsString());
}

Value Describe(const Audio::Entrance& entrance) {
    const int lengthMs = entrance.cue->lengthMs();
    return Table({{"cue", entrance.cue->name},
                  {"categories", Engine::ToValue(entrance.cue->categories)},
                  {"began", entrance.began},
                  {"ended", entrance.ended ? Value(*entrance.ended) : Value()},
                  {"loops", lengthMs < 0},
                  {"length", lengthMs < 0 ? Value() : Value(lengthMs / 1000.0)},
                  {"gain", entrance.loudest}});
}

/// `stop_recording()`: ends the file, and returns each cue that began meanwhile, in order, as `{cue, categories,
/// began, ended, loops, length, gain}`: seconds from the start, `gain` being that of its loudest moment.
Value StopRecording(const Arguments&) {
    s_Heard = Audio::Recording::Stop();
    Value heard(Value::Kind::Array);
    for (const Audio::Entrance& entrance : s_Heard) heard.Append(Describe(entrance));
    return heard;
}

/// `play_music(id)`: starts the tune of that row of the table "bgm" as a screen starts it.
void PlayMusic(const Arguments& arguments) {
    App::CRISoundManager::instance().PlayBGM(arguments[0].AsInt());
}

/// `render_alone(n, file, seconds)`: the nth cue of the last recording played again alone, as it sounded at its
/// loudest, for at most so many seconds.
void RenderAlone(const Arguments& arguments) {
    const auto index = static_cast<size_t>(arguments[0].AsInteger());
    if (index < 1 || index > s_Heard.size()) throw std::out_of_range("render_alone: the recording has no such cue");
    Audio::WriteWave(arguments[1].AsString(), Audio::RenderAlone(s_Heard[index - 1], arguments[2].AsFloat()));
}

const bool DEFINED = Define({{"sounds", Sounds},
                             {"record_sound", RecordSound},
                             {"stop_recording", StopRecording},
                             {"render_alone", RenderAlone},
                             {"play_music", PlayMusic}});

}  // namespace
}  // namespace Playtest
