// Plays a song's notes through FluidSynth at exact sample positions. A
// looping track is rendered once through with the tail that rings past its
// end added back onto the loop start, so the end flows into the loop.
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

#include "frontend/sound_table.h"
#include "gen.h"
#include "music.h"

struct MusicSynth {
  fluid_settings_t* Settings;
  fluid_synth_t* Synth;
  int General[2];       // the General MIDI fonts: the main one and a second colour (the main one where missing)
  int Kits[2];          // the sampled drum kits (-1 where missing)
};

MusicSynth* OpenMusicSynth(const char* soundFont, const char* secondFont, const char* const* drumFonts) {
  for (int level = FLUID_PANIC; level <= FLUID_DBG; level++)
    fluid_set_log_function(level, nullptr, nullptr);
  MusicSynth* m = new MusicSynth;
  m->Settings = new_fluid_settings();
  fluid_settings_setnum(m->Settings, "synth.sample-rate", GenRate);
  fluid_settings_setint(m->Settings, "synth.polyphony", 512);
  fluid_settings_setnum(m->Settings, "synth.gain", 0.5);
  fluid_settings_setint(m->Settings, "synth.reverb.active", 1);
  fluid_settings_setnum(m->Settings, "synth.reverb.room-size", 0.6);
  fluid_settings_setnum(m->Settings, "synth.reverb.damp", 0.4);
  fluid_settings_setnum(m->Settings, "synth.reverb.width", 0.8);
  fluid_settings_setnum(m->Settings, "synth.reverb.level", 0.6);
  fluid_settings_setint(m->Settings, "synth.chorus.active", 1);
  fluid_settings_setnum(m->Settings, "synth.chorus.depth", 4.0);
  m->Synth = new_fluid_synth(m->Settings);
  m->Kits[0] = m->Kits[1] = -1;
  for (int k = 0; k < 2 && drumFonts && drumFonts[k]; k++) {
    int id = m->Synth ? fluid_synth_sfload(m->Synth, drumFonts[k], 0) : FLUID_FAILED;
    m->Kits[k] = id == FLUID_FAILED ? -1 : id;
  }
  m->General[1] = m->Synth && secondFont ? fluid_synth_sfload(m->Synth, secondFont, 0) : FLUID_FAILED;
  // Loaded last, the main font is the one plain program changes find.
  m->General[0] = m->Synth ? fluid_synth_sfload(m->Synth, soundFont, 1) : FLUID_FAILED;
  if (!m->Synth || m->General[0] == FLUID_FAILED) {
    CloseMusicSynth(m);
    return nullptr;
  }
  if (m->General[1] == FLUID_FAILED) m->General[1] = m->General[0];
  return m;
}

void CloseMusicSynth(MusicSynth* m) {
  if (!m) return;
  if (m->Synth) delete_fluid_synth(m->Synth);
  if (m->Settings) delete_fluid_settings(m->Settings);
  delete m;
}

namespace {

struct SynthEvent {
  int64_t Frame;
  int On;
  int Channel;
  int Key;
  int Velocity;
};

void RenderFrames(fluid_synth_t* synth, std::vector<float>* left, std::vector<float>* right, int64_t from,
                  int64_t to) {
  while (from < to) {
    int n = (int)std::min<int64_t>(to - from, 8192);
    fluid_synth_write_float(synth, n, left->data() + from, 0, 1, right->data() + from, 0, 1);
    from += n;
  }
}

// Plays the notes starting in [fromTick, toTick) on a fresh synth, frame 0
// of the output being originFrame of the track.
template <typename FrameOf>
void RenderNotes(MusicSynth* m, const SongNotes& song, int64_t fromTick, int64_t toTick, FrameOf frameOf,
                 int64_t originFrame, int64_t frames, std::vector<float>* left, std::vector<float>* right) {
  std::vector<SynthEvent> events;
  for (const NoteEvent& n : song.Notes) {
    if (n.Tick < fromTick || n.Tick >= toTick) continue;
    const int64_t nudge = (int64_t)n.NudgeUs * GenRate / 1000000;
    int64_t on = std::max<int64_t>(0, frameOf(n.Tick) + nudge - originFrame);
    int64_t off = frameOf(n.Tick + n.Len) + nudge - originFrame - (n.Channel == CH_DRUMS ? 0 : GenRate / 200);
    if (off <= on) off = on + 1;
    events.push_back({on, 1, n.Channel, n.Key, n.Velocity});
    events.push_back({off, 0, n.Channel, n.Key, 0});
  }
  std::stable_sort(events.begin(), events.end(), [](const SynthEvent& a, const SynthEvent& b) {
    return a.Frame != b.Frame ? a.Frame < b.Frame : a.On < b.On;
  });

  fluid_synth_t* synth = m->Synth;
  // A fresh start: no voices, and the reverb and chorus run empty.
  fluid_synth_system_reset(synth);
  std::vector<float> scratchL(GenRate * 3), scratchR(GenRate * 3);
  RenderFrames(synth, &scratchL, &scratchR, 0, GenRate * 3);
  // The song's room; chorus only on the pad and a touch on the second
  // voices, none on the tune, the bass or the drums.
  fluid_synth_set_reverb_group_roomsize(synth, -1, song.Room);
  const int font = m->General[song.Font == 1 ? 1 : 0];
  for (int ch = 0; ch < 16; ch++) {
    if (ch != CH_DRUMS) fluid_synth_program_select(synth, ch, font, 0, song.Programs[ch]);
    fluid_synth_cc(synth, ch, 7, song.Volumes[ch]);
    fluid_synth_cc(synth, ch, 10, song.Pans[ch]);
    fluid_synth_cc(synth, ch, 91, song.Reverb[ch]);
    fluid_synth_cc(synth, ch, 93, ch == CH_PAD ? 40 : ch == CH_LEAD2 || ch == CH_COUNTER ? 16 : 0);
  }
  // The drum kit: a sampled kit where the song asks for one and it loaded,
  // else the General MIDI font's kit of that number.
  const int sampled = song.Kit >= KIT_PEARL ? m->Kits[song.Kit - KIT_PEARL] : -1;
  if (sampled >= 0)
    fluid_synth_program_select(synth, CH_DRUMS, sampled, 0, 0);
  else
    fluid_synth_program_select(synth, CH_DRUMS, font, 128, song.Kit >= KIT_PEARL ? KIT_POWER : song.Kit);
  int64_t at = 0;
  for (const SynthEvent& e : events) {
    int64_t f = std::min(e.Frame, frames);
    RenderFrames(synth, left, right, at, f);
    at = std::max(at, f);
    if (e.On)
      fluid_synth_noteon(synth, e.Channel, e.Key, e.Velocity);
    else
      fluid_synth_noteoff(synth, e.Channel, e.Key);
  }
  RenderFrames(synth, left, right, at, frames);
}

}  // namespace

bool RenderMusicTrack(MusicSynth* m, int slot, RenderedTrack* out) {
  if (slot < 0 || slot >= MusicFileCount) return false;
  SongNotes song;
  float bpm = 0;
  bool once = MusicSlotTable[slot].LoopStartMs < 0;
  if (once) {
    if (!ComposeJingle(slot, &song, &bpm)) return false;
  } else {
    const SongPlan* plan = FindSongPlan(slot);
    if (!plan) return false;
    ComposeSong(*plan, &song);
  }

  // Tick to frame: a looping track's intro ends exactly on its loop frame.
  const int64_t loopFrame = once ? -1 : (int64_t)MusicSlotTable[slot].LoopStartMs * GenRate / 1000;
  auto frameOf = [&](int64_t tick) -> int64_t {
    if (once) return (int64_t)std::llround((double)tick * GenRate * 60.0 / (bpm * 4.0));
    return tick * loopFrame / song.IntroTicks;
  };

  int64_t lastOff = 0;
  for (const NoteEvent& n : song.Notes) lastOff = std::max(lastOff, frameOf(n.Tick + n.Len));
  auto render = [&](int64_t fromTick, int64_t toTick, int64_t originFrame, int64_t frames, std::vector<float>* l,
                    std::vector<float>* r) {
    RenderNotes(m, song, fromTick, toTick, frameOf, originFrame, frames, l, r);
  };
  const int64_t end = once ? lastOff : frameOf(song.TotalTicks);
  const int64_t tail = once ? GenRate * 2 : GenRate * 4;
  const int64_t length = once ? end + tail : end;
  std::vector<float> left((size_t)length), right((size_t)length);

  if (once) {
    render(0, song.TotalTicks, 0, length, &left, &right);
    const int64_t fade = GenRate / 4;  // the jingle's last reverb fades to silence
    for (int64_t k = 0; k < fade; k++) {
      float g = (float)(fade - 1 - k) / (fade - 1);
      left[(size_t)(length - fade + k)] *= g;
      right[(size_t)(length - fade + k)] *= g;
    }
  } else {
    // The loop body is rendered on its own, and what rings on past its end
    // is added onto its start: the end then runs into the loop start exactly
    // as it runs on in the render. The intro is rendered on its own before
    // it, its last few milliseconds faded under the body's first downbeat.
    const int64_t body = end - loopFrame;
    std::vector<float> bl((size_t)(body + tail)), br((size_t)(body + tail));
    render(song.IntroTicks, song.TotalTicks, loopFrame, body + tail, &bl, &br);
    for (int64_t k = 0; k < tail && k < body; k++) {
      bl[(size_t)k] += bl[(size_t)(body + k)];
      br[(size_t)k] += br[(size_t)(body + k)];
    }
    for (int64_t k = 0; k < body; k++) {
      left[(size_t)(loopFrame + k)] = bl[(size_t)k];
      right[(size_t)(loopFrame + k)] = br[(size_t)k];
    }
    if (loopFrame > 0) {
      std::vector<float> il((size_t)loopFrame), ir((size_t)loopFrame);
      render(0, song.IntroTicks, 0, loopFrame, &il, &ir);
      const int64_t fade = std::min<int64_t>(GenRate / 200, loopFrame);
      for (int64_t k = 0; k < loopFrame; k++) {
        float g = k >= loopFrame - fade ? (float)(loopFrame - k) / fade : 1.0f;
        left[(size_t)k] = il[(size_t)k] * g;
        right[(size_t)k] = ir[(size_t)k] * g;
      }
    }
  }

  MasterTrack(&left, &right, loopFrame, MusicLoudness, song.Colour);
  out->Samples.resize((size_t)length * 2);
  for (int64_t i = 0; i < length; i++) {
    out->Samples[(size_t)i * 2] = left[(size_t)i];
    out->Samples[(size_t)i * 2 + 1] = right[(size_t)i];
  }
  out->LoopFrame = loopFrame;
  return true;
}
