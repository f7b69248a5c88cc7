#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "content/Music.h"
#include "content/MusicKit.h"
#include "engine/scene/Asset.h"

// The four tracks: each a chord progression with its bass and accompaniment, a
// melody of sixteen bars over it, two bars to come in and two to close.
namespace content::music {
namespace {

constexpr float kBeatsPerBar = 4;
constexpr int kIntroBars = 2, kOutroBars = 2;
constexpr float kPeak = 0.8f;
// The niceness of the thread that performs a song (the game's own threads have 0).
constexpr int kPerformerNice = 10;

struct Bar {
  int bass;
  std::vector<int> chord;
};
struct Note {
  int pitch;  // MIDI; below 0 a rest
  float beats;
};
// How the band plays under the melody.
enum class Feel { Strolling, Bouncing, Lamplight, Midnight };

struct Song {
  const char* name;
  float bpm;
  Feel feel;
  Voice lead;
  std::vector<Bar> bars;
  std::vector<Note> melody;
};

// Chords by name, voiced around middle C, with their bass notes.
const Bar kC{36, {60, 64, 67}}, kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}}, kG{43, {55, 59, 62}},
    kEm{40, {55, 59, 64}}, kDm{38, {57, 62, 65}}, kBb{46, {58, 62, 65}}, kC2{36, {55, 60, 64}}, kGm{43, {55, 58, 62}};
const Bar kAm7{45, {57, 60, 64, 67}}, kDm7{38, {57, 60, 62, 65}}, kG7{43, {55, 59, 62, 65}},
    kCmaj7{36, {55, 59, 60, 64}}, kFmaj7{41, {57, 60, 64, 65}}, kE7{40, {56, 59, 62, 64}};
const Bar kEbmaj7{39, {58, 62, 63, 67}}, kCm7{36, {58, 60, 63, 67}}, kAbmaj7{44, {56, 60, 63, 67}},
    kBb7{46, {56, 58, 62, 65}}, kFm7{41, {56, 60, 63, 65}}, kGm7{43, {58, 62, 65, 67}};

// One bar of the band in its feel.
void Accompany(Score& s, Feel feel, const Bar& bar, float at) {
  switch (feel) {
    case Feel::Strolling:  // a soft pad, a picked arpeggio, walking bass, kick and hats
      s.Chord(Voice::Pad, bar.chord, at, kBeatsPerBar, 0.32f);
      for (int i = 0; i < 8; ++i) {
        float eighth = at + 0.5f * static_cast<float>(i);
        s.Add(Voice::Pluck, bar.chord[static_cast<size_t>(i) % bar.chord.size()] + 12, eighth, 0.5f, 0.22f,
              i % 2 ? 0.3f : -0.3f);
        s.Add(Voice::Hat, 0, eighth, 0.25f, i % 2 ? 0.3f : 0.15f, 0.2f);
      }
      for (int beat = 0; beat < 4; ++beat)
        s.Add(Voice::Bass, bar.bass + (beat == 2 ? 7 : 0), at + static_cast<float>(beat), 0.9f, 0.8f);
      for (float beat : {0.0f, 2.0f}) s.Add(Voice::Kick, 0, at + beat, 0.5f, 0.6f);
      for (float beat : {1.0f, 3.0f}) s.Add(Voice::Snare, 0, at + beat, 0.5f, 0.22f, -0.1f);
      break;
    case Feel::Bouncing:  // keys on the off-beats over an eighth-note bass
      for (float beat : {0.5f, 1.5f, 2.5f, 3.5f}) s.Chord(Voice::Keys, bar.chord, at + beat, 0.4f, 0.3f);
      for (int i = 0; i < 8; ++i) {
        float eighth = at + 0.5f * static_cast<float>(i);
        s.Add(Voice::Bass, bar.bass + (i == 3 || i == 7 ? 12 : 0), eighth, 0.45f, 0.7f);
        s.Add(Voice::Hat, 0, eighth, 0.25f, i % 2 ? 0.28f : 0.12f, -0.2f);
      }
      for (float beat : {0.0f, 1.5f, 2.0f}) s.Add(Voice::Kick, 0, at + beat, 0.5f, 0.55f);
      for (float beat : {1.0f, 3.0f}) s.Add(Voice::Snare, 0, at + beat, 0.5f, 0.25f, 0.1f);
      break;
    case Feel::Lamplight:  // electric piano chords, a slow bass and brushes
      s.Chord(Voice::Keys, bar.chord, at, 2.5f, 0.34f);
      s.Chord(Voice::Keys, bar.chord, at + 2.5f, 1.5f, 0.2f);
      s.Add(Voice::Bass, bar.bass, at, 2.5f, 0.75f);
      s.Add(Voice::Bass, bar.bass + 7, at + 2.5f, 1.4f, 0.6f);
      for (float beat : {1.0f, 3.0f}) s.Add(Voice::Snare, 0, at + beat, 0.5f, 0.08f, 0.3f);
      break;
    case Feel::Midnight:  // a held pad with a slow arpeggio, half-note bass, no drums
      s.Chord(Voice::Pad, bar.chord, at, kBeatsPerBar, 0.3f);
      for (int i = 0; i < 4; ++i)
        s.Add(Voice::Keys, bar.chord[static_cast<size_t>(i) % bar.chord.size()] + 12, at + static_cast<float>(i), 1,
              0.14f, i % 2 ? 0.35f : -0.35f);
      for (float beat : {0.0f, 2.0f}) s.Add(Voice::Bass, bar.bass, at + beat, 1.9f, 0.7f);
      break;
  }
}

engine::AudioClip::Samples Perform(const Song& song, const std::stop_token& stop = {}) {
  Score s(song.bpm);
  const Bar& home = song.bars.front();
  float at = 0;
  for (int i = 0; i < kIntroBars; ++i, at += kBeatsPerBar) Accompany(s, song.feel, home, at);
  float note = at;
  for (const Note& n : song.melody) {
    if (n.pitch >= 0) s.Add(song.lead, n.pitch, note, n.beats * 0.92f, 0.5f, 0.05f);
    note += n.beats;
  }
  for (const Bar& bar : song.bars) {
    Accompany(s, song.feel, bar, at);
    at += kBeatsPerBar;
  }
  s.Chord(Voice::Pad, home.chord, at, kBeatsPerBar * kOutroBars - 1, 0.3f);
  s.Add(Voice::Bass, home.bass, at, kBeatsPerBar * kOutroBars - 1, 0.6f);
  return s.Render(kPeak, stop);
}

// A morning stroll in C: a picked guitar and a plucked lead.
Song MorningWindow() {
  return {"music/Morning Window",
          100,
          Feel::Strolling,
          Voice::Lead,
          {kC, kAm, kF, kG, kC, kAm, kF, kG, kF, kG, kEm, kAm, kF, kG, kC, kC},
          {{76, 1},   {79, .5f},  {76, .5f}, {74, 1}, {72, 1},   {69, 1.5f}, {72, .5f}, {76, 1},    {-1, 1},
           {77, 1},   {76, .5f},  {74, .5f}, {72, 1}, {69, 1},   {67, 1},    {71, 1},   {74, 1.5f}, {-1, .5f},
           {76, .5f}, {77, .5f},  {79, 1},   {84, 1}, {79, 1},   {81, 1},    {79, .5f}, {76, .5f},  {72, 2},
           {74, 1},   {77, 1},    {81, 1},   {79, 1}, {79, 2},   {74, 1},    {-1, 1},   {81, 1.5f}, {79, .5f},
           {77, 1},   {72, 1},    {71, 1},   {74, 1}, {79, 2},   {79, 1},    {76, .5f}, {79, .5f},  {83, 1},
           {79, 1},   {81, 1.5f}, {76, .5f}, {72, 2}, {77, .5f}, {79, .5f},  {81, 1},   {84, 1},    {81, 1},
           {83, 1},   {81, .5f},  {79, .5f}, {74, 2}, {76, 1},   {79, 1},    {84, 2},   {84, 3},    {-1, 1}}};
}

// A bright midday in F: marimba over off-beat keys.
Song SunnySide() {
  return {"music/Sunny Side",
          112,
          Feel::Bouncing,
          Voice::Marimba,
          {kF, kDm, kBb, kC2, kF, kDm, kBb, kC2, kGm, kC2, kAm, kDm, kBb, kC2, kF, kF},
          {{72, .5f},  {77, .5f}, {81, .5f}, {77, .5f}, {79, 1},    {81, 1},   {77, 1},   {74, .5f}, {77, .5f},
           {81, 2},    {82, .5f}, {81, .5f}, {79, .5f}, {77, .5f},  {74, 1},   {77, 1},   {76, 1},   {79, 1},
           {84, 1.5f}, {-1, .5f}, {81, .5f}, {84, .5f}, {81, .5f},  {77, .5f}, {72, 1},   {77, 1},   {86, 1},
           {84, .5f},  {81, .5f}, {77, 2},   {74, .5f}, {77, .5f},  {82, 1},   {81, .5f}, {79, .5f}, {77, 1},
           {79, 2},    {76, 1},   {-1, 1},   {82, 1},   {81, .5f},  {79, .5f}, {74, 1},   {79, 1},   {76, .5f},
           {79, .5f},  {84, 1},   {82, 1},   {79, 1},   {81, 1.5f}, {79, .5f}, {76, 1},   {72, 1},   {74, 1},
           {77, 1},    {81, 2},   {82, .5f}, {84, .5f}, {86, 1},    {84, .5f}, {82, .5f}, {81, 1},   {79, 1},
           {81, .5f},  {82, .5f}, {84, 2},   {81, 1},   {84, 1},    {89, 2},   {89, 3},   {-1, 1}}};
}

// Evening in A minor: sevenths on an electric piano, a bell-like lead.
Song LateLamps() {
  return {"music/Late Lamps",
          76,
          Feel::Lamplight,
          Voice::Bell,
          {kAm7, kDm7, kG7, kCmaj7, kFmaj7, kDm7, kE7, kAm7, kAm7, kDm7, kG7, kCmaj7, kFmaj7, kDm7, kE7, kAm7},
          {{76, 2},   {79, 1}, {81, 1}, {77, 3}, {76, 1}, {74, 1.5f}, {77, .5f}, {71, 2}, {76, 2}, {-1, 2}, {81, 1.5f},
           {79, .5f}, {76, 1}, {72, 1}, {74, 2}, {77, 1}, {81, 1},    {80, 2},   {83, 1}, {86, 1}, {84, 2}, {81, 2},
           {-1, 1},   {84, 1}, {83, 1}, {81, 1}, {81, 2}, {77, 2},    {79, 1},   {77, 1}, {74, 2}, {76, 1}, {79, 1},
           {83, 2},   {81, 3}, {79, 1}, {77, 2}, {74, 2}, {76, 1},    {80, 1},   {83, 2}, {81, 4}}};
}

// After closing, in E flat: a slow pad and a soft bell.
Song ClosingTime() {
  return {"music/Closing Time",
          68,
          Feel::Midnight,
          Voice::Bell,
          {kEbmaj7, kCm7, kAbmaj7, kBb7, kEbmaj7, kCm7, kAbmaj7, kBb7, kFm7, kBb7, kGm7, kCm7, kAbmaj7, kBb7, kEbmaj7,
           kEbmaj7},
          {{79, 2}, {82, 2},    {84, 1},   {82, 1}, {79, 2},    {80, 1.5f}, {79, .5f}, {75, 2},    {77, 2},
           {74, 1}, {-1, 1},    {75, 1},   {79, 1}, {82, 1},    {86, 1},    {87, 2},   {86, 1},    {84, 1},
           {84, 2}, {80, 2},    {82, 3},   {-1, 1}, {80, 1.5f}, {79, .5f},  {77, 2},   {74, 1},    {77, 1},
           {80, 2}, {79, 1.5f}, {77, .5f}, {74, 2}, {75, 2},    {79, 1},    {84, 1},   {84, 1.5f}, {82, .5f},
           {80, 2}, {86, 2},    {77, 2},   {79, 2}, {82, 2},    {87, 4}}};
}

// The song's clip. It is performed on a thread of its own when it is first played, and again when
// it plays after the sound device gave back its copy: a song takes a fraction of a second to
// perform and ten megabytes to hold, and only one plays at a time.
engine::Ref<engine::AudioClip> Track(Song song) {
  engine::AssetStore& store = engine::assets::Store();
  if (auto* made = store.Find<engine::AudioClip>(song.name)) return made;
  auto& clip = store.Create<engine::AudioClip>(song.name);
  clip.SetMaker([song = std::move(song)](const std::stop_token& stop) {
    // The song is background work: the frames being drawn meanwhile go first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kPerformerNice);
    engine::AudioClip::Samples samples = Perform(song, stop);
    // The notes the song was mixed from are many small blocks, freed now: the heap gives back their pages
    // rather than keep them for the next song.
    malloc_trim(0);
    return samples;
  });
  return clip;
}

}  // namespace

std::vector<engine::Ref<engine::AudioClip>> DayTracks() { return {Track(MorningWindow()), Track(SunnySide())}; }
std::vector<engine::Ref<engine::AudioClip>> NightTracks() { return {Track(LateLamps()), Track(ClosingTime())}; }

}  // namespace content::music
