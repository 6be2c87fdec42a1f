/*
 * Reads particle system definitions from XML into templates held by the library, walking the
 * document with one shared cursor. Each child of the root is a system. Its template is picked by
 * id, its lists are cleared on the first visit, and every child element is handed to both a
 * settings reader and a parts reader. Each reader matches tag names and fills template fields,
 * using a default for any missing attribute. Out-of-range counts and ids are logged and then
 * clamped or skipped.
 */
#include "widgets/particles/ParticleFileReader.h"

#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "shell/system/DebugStream.h"
#include "widgets/particles/ParticleLibrary.h"

namespace zs {

namespace {

int ReadInt(XmlMutableData& xml, const wchar_t* name, int defaultValue) {
  // value starts at the default, so the default stands if GetInt does not write it.
  int value = defaultValue;
  xml.GetInt(name, value, defaultValue);
  return value;
}

float ReadFloat(XmlMutableData& xml, const wchar_t* name, float defaultValue) {
  float value = defaultValue;
  xml.GetFloat(name, value, defaultValue);
  return value;
}

std::wstring ReadText(XmlMutableData& xml, const wchar_t* name, const std::wstring& defaultValue) {
  std::wstring value;
  xml.GetString(name, value, defaultValue);
  return value;
}

// One animation reference: the image names, cel and loop counts, and the resolved animation, which
// may stay null.
struct AnimationEntry {
  std::wstring rgb, alpha;
  int32_t cels = 1, loops = 1;
  ResAnim* anim = nullptr;
};

AnimationEntry ReadAnimationEntry(XmlMutableData& xml) {
  AnimationEntry entry;
  entry.rgb = ReadText(xml, L"rgb", L"");
  entry.alpha = ReadText(xml, L"alpha", L"");
  entry.cels = ReadInt(xml, L"cels", 1);
  entry.loops = ReadInt(xml, L"loops", 1);
  // Without a resource manager, anim stays null while the names and counts are still kept.
  if (ResourceManager* resources = GetResourceManager()) {
    entry.anim = resources->GetImage(entry.rgb, entry.alpha, entry.cels, entry.loops, entry.rgb, L"", L"default");
  }
  return entry;
}

}  // namespace

// The cursor is shared, so visit must leave it on the same child. After the last sibling it moves
// back to the parent, so nested calls return to where they started. With no children, the cursor
// never moves.
void ParticleFileReader::ForEachChild(XmlMutableData& xml, const std::function<void(XmlMutableData&)>& visit) {
  if (!xml.GoToFirstChild()) return;
  do {
    visit(xml);
  } while (xml.GoToNextSibling());
  xml.GoToParent();
}

void ParticleFileReader::ReadSystems(XmlMutableData& xml) {
  ForEachChild(xml, [this](XmlMutableData& system) { ReadSystem(system); });
}

void ParticleFileReader::ReadSystem(XmlMutableData& xml) {
  // A missing id reads as -1.
  const int32_t id = ReadInt(xml, L"id", -1);
  ParticleSystemTemplate& t = *library_.GetTemplate(id);
  // Clearing happens before any child is read. A second system element with the same id then adds
  // to the lists instead of wiping them.
  ClearListsOnFirstVisit(id, t);
  t.id = id;
  t.name = ReadText(xml, L"name", L"Unnamed");
  t.target = ReadText(xml, L"target", L"");
  // Every child goes to both readers. Their tag sets do not overlap, so each child is handled at
  // most once, and unknown tags are ignored.
  ForEachChild(xml, [this, &t](XmlMutableData& child) {
    ReadSetting(child, t);
    ReadPart(child, t);
  });
}

void ParticleFileReader::ClearListsOnFirstVisit(int32_t id, ParticleSystemTemplate& t) {
  // Only the first element with a given id in this reader clears anything. Scalar settings such as
  // poolSize or emitRateBase are never cleared and keep earlier values unless set again.
  if (!visited_.insert(id).second) return;
  for (ParticleDefinition& d : t.particles) d = ParticleDefinition();
  t.particleCount = 0;
  t.links.clear();
  t.animationList.clear();
  t.animationListRgb.clear();
  t.animationListAlpha.clear();
  t.animationListCels.clear();
}

void ParticleFileReader::ReadSetting(XmlMutableData& xml, ParticleSystemTemplate& t) {
  const std::wstring tag = xml.GetTagName();
  if (tag == L"PoolSize") {
    // The default is 125 when the attribute is missing. Only the upper bound is held; smaller
    // values pass as read.
    t.poolSize = ReadInt(xml, L"value", 125);
    if (t.poolSize > ParticleSystemTemplate::kMaxPoolSize) {
      DebugStream() << L"Particle system " << t.id << L": PoolSize " << t.poolSize << L" held to "
                    << ParticleSystemTemplate::kMaxPoolSize;
      t.poolSize = ParticleSystemTemplate::kMaxPoolSize;
    }
  } else if (tag == L"EmitRate") {
    t.emitRateBase = ReadInt(xml, L"base", 100);
    t.emitRateDev = ReadInt(xml, L"dev", 0);
  } else if (tag == L"EmitSize") {
    t.emitSizeBase = ReadInt(xml, L"base", 5);
    t.emitSizeDev = ReadInt(xml, L"dev", 0);
  } else if (tag == L"EmitSpeed") {
    t.emitSpeedBase = ReadFloat(xml, L"base", 0.0f);
    t.emitSpeedDev = ReadFloat(xml, L"dev", 0.0f);
  } else if (tag == L"Lifespan") {
    t.lifespan = ReadInt(xml, L"value", 0);
  } else if (tag == L"Timescale") {
    // A missing value attribute gives a timescale of 1.
    t.timescale = ReadFloat(xml, L"value", 1.0f);
  }
}

void ParticleFileReader::ReadPart(XmlMutableData& xml, ParticleSystemTemplate& t) {
  const std::wstring tag = xml.GetTagName();
  if (tag == L"Link") {
    ReadLinks(xml, t);
  } else if (tag == L"Emitter") {
    ReadEmitter(xml, t);
  } else if (tag == L"Particle") {
    ReadParticle(xml, t);
  } else if (tag == L"Animation") {
    ReadAnimation(xml, t);
  } else if (tag == L"AnimationList") {
    ReadAnimationList(xml, t);
  } else if (tag == L"Force") {
    ReadForce(xml, t);
  }
}

void ParticleFileReader::ReadLinks(XmlMutableData& xml, ParticleSystemTemplate& t) {
  ForEachChild(xml, [&t](XmlMutableData& child) {
    if (child.GetTagName() != L"ParticleSystem") return;
    t.links.emplace_back(ReadInt(child, L"id", -1), ReadFloat(child, L"priority", 0.0f));
  });
}

void ParticleFileReader::ReadEmitter(XmlMutableData& xml, ParticleSystemTemplate& t) {
  // A missing type reads as radial.
  const std::wstring type = ReadText(xml, L"type", L"radial");
  bool known = true;
  if (type == L"radial") {
    t.emitterKind = kEmitterRadial;
  } else if (type == L"regular") {
    t.emitterKind = kEmitterRegular;
  } else if (type == L"circle") {
    t.emitterKind = kEmitterCircle;
  } else if (type == L"rectangle") {
    t.emitterKind = kEmitterRectangle;
  } else {
    // An unknown type keeps the earlier emitterKind and skips the kind-specific children, but the
    // common children are still read.
    known = false;
  }
  if (known) ForEachChild(xml, [this, &t](XmlMutableData& child) { ReadEmitterKindChild(child, t); });
  // This is a second pass over the same children, independent of the first.
  ForEachChild(xml, [this, &t](XmlMutableData& child) { ReadEmitterCommonChild(child, t); });
}

void ParticleFileReader::ReadEmitterKindChild(XmlMutableData& xml, ParticleSystemTemplate& t) {
  const std::wstring tag = xml.GetTagName();
  // Each branch checks the kind, so children meant for another kind, such as Rect under a radial
  // emitter, are ignored.
  if (t.emitterKind == kEmitterRegular && tag == L"EmitPoints") {
    int num = ReadInt(xml, L"num", 1);
    if (num < 1) {
      // The directions of a regular emitter are spread over the count.
      DebugStream() << L"Particle system " << t.id << L": EmitPoints num " << num << L" read as 1";
      // Example: num 0 or -2 becomes 1.
      num = 1;
    }
    t.emitPointCount = num;
    t.initialOffset = ReadFloat(xml, L"initialoffset", 0.0f);
  } else if (t.emitterKind == kEmitterRectangle && tag == L"Rect") {
    // emitRect holds x, y, width and height in that order. The default is a 50 by 50 rectangle at
    // 0, 0.
    t.emitRect[0] = ReadInt(xml, L"x", 0);
    t.emitRect[1] = ReadInt(xml, L"y", 0);
    t.emitRect[2] = ReadInt(xml, L"width", 50);
    t.emitRect[3] = ReadInt(xml, L"height", 50);
  } else if (t.emitterKind == kEmitterRectangle && tag == L"VelocityAngle") {
    t.velocityAngleBase = ReadFloat(xml, L"base", 0.0f);
    t.velocityAngleDev = ReadFloat(xml, L"dev", 0.0f);
  }
}

void ParticleFileReader::ReadEmitterCommonChild(XmlMutableData& xml, ParticleSystemTemplate& t) {
  const std::wstring tag = xml.GetTagName();
  if (tag == L"Radius") {
    t.radius = ReadFloat(xml, L"value", 15.0f);
  } else if (tag == L"Angle") {
    // The defaults are 180 plus or minus 180.
    t.angleBase = ReadInt(xml, L"base", 180);
    t.angleDev = ReadInt(xml, L"dev", 180);
  } else if (tag == L"VelocityMultipler") {
    // Base defaults to 1 per axis and Dev to 0. A missing Base or Dev child leaves that pair as it
    // was.
    ForEachChild(xml, [&t](XmlMutableData& child) {
      const std::wstring part = child.GetTagName();
      if (part == L"Base") {
        t.velocityMultiplierBase[0] = ReadFloat(child, L"x", 1.0f);
        t.velocityMultiplierBase[1] = ReadFloat(child, L"y", 1.0f);
      } else if (part == L"Dev") {
        t.velocityMultiplierDev[0] = ReadFloat(child, L"x", 0.0f);
        t.velocityMultiplierDev[1] = ReadFloat(child, L"y", 0.0f);
      }
    });
  }
}

void ParticleFileReader::ReadParticle(XmlMutableData& xml, ParticleSystemTemplate& t) {
  // The limit is checked before a slot is taken, and particleCount rises before the children are
  // read.
  if (t.particleCount >= ParticleSystemTemplate::kMaxParticles) {
    DebugStream() << L"Particle system " << t.id << L": more than " << ParticleSystemTemplate::kMaxParticles
                  << L" Particle elements, the extra one is ignored";
    return;
  }
  ParticleDefinition& d = t.particles[t.particleCount++];
  // Any type other than sprite gives 0. This is set before the children are read, so an Animation
  // child can check it.
  d.isSprite = ReadText(xml, L"type", L"sprite") == L"sprite" ? 1 : 0;
  ForEachChild(xml, [this, &d](XmlMutableData& child) { ReadParticleChild(child, d); });
}

void ParticleFileReader::ReadParticleChild(XmlMutableData& xml, ParticleDefinition& d) {
  static const wchar_t* const kValue[] = {L"value"};
  static const wchar_t* const kRgb[] = {L"r", L"g", L"b"};
  static const wchar_t* const kXy[] = {L"x", L"y"};
  const std::wstring tag = xml.GetTagName();
  if (tag == L"Mass") {
    d.massBase = ReadInt(xml, L"base", 1);
    d.massDev = ReadInt(xml, L"dev", 0);
  } else if (tag == L"Lifespan") {
    d.lifespanBase = ReadInt(xml, L"base", 1);
    d.lifespanDev = ReadInt(xml, L"dev", 0);
  } else if (tag == L"Angle") {
    // Angle, Alpha and Scale are single tracks that also accept a dev key.
    ReadKeyframes(xml, &d.angle, kValue, 1, true);
  } else if (tag == L"Alpha") {
    ReadKeyframes(xml, &d.alpha, kValue, 1, true);
  } else if (tag == L"Scale") {
    ReadKeyframes(xml, &d.scale, kValue, 1, true);
  } else if (tag == L"Color") {
    ReadKeyframes(xml, d.colour, kRgb, 3, false);
    // hasColour is set whenever the element is present, even with no keys inside it.
    d.hasColour = true;
  } else if (tag == L"Shear") {
    ReadKeyframes(xml, d.shear, kXy, 2, false);
    d.hasShear = true;
  } else if (tag == L"Animation" && d.isSprite == 1) {
    // These are read only for sprite particles. A frame rate above 0 makes Particle::Start animate
    // the particle.
    d.frameRate = ReadInt(xml, L"framerate", 10);
    d.animationLoop = ReadInt(xml, L"animloop", 0);
  }
}

void ParticleFileReader::ReadKeyframes(XmlMutableData& xml, KeyframeTrack* tracks, const wchar_t* const* names,
                                       int count, bool withDev) {
  ForEachChild(xml, [&](XmlMutableData& key) {
    const std::wstring tag = key.GetTagName();
    if (tag == L"dev") {
      // dev goes to the first track only, and only for single-value tracks.
      if (withDev) tracks[0].SetDev(ReadFloat(key, L"value", 0.0f));
      return;
    }
    float t;
    if (tag == L"start") {
      t = 0.0f;
    } else if (tag == L"end") {
      t = 1.0f;
    } else if (tag == L"mid") {
      // A mid key takes its position from t, which defaults to 0.
      t = ReadFloat(key, L"t", 0.0f);
    } else {
      return;
    }
    // Example: a Color start key with r=255 g=0 b=0 sets the key at 0 on the three tracks to 255,
    // 0 and 0. Names missing from the key read as 0.
    for (int i = 0; i < count; ++i) tracks[i].SetKey(t, ReadFloat(key, names[i], 0.0f));
  });
}

void ParticleFileReader::ReadAnimation(XmlMutableData& xml, ParticleSystemTemplate& t) {
  // A later Animation element overwrites the fields an earlier one set.
  const AnimationEntry entry = ReadAnimationEntry(xml);
  t.animationRgb = entry.rgb;
  t.animationAlpha = entry.alpha;
  t.animationCels = entry.cels;
  t.animationLoops = entry.loops;
  t.animation = entry.anim;
}

void ParticleFileReader::ReadAnimationList(XmlMutableData& xml, ParticleSystemTemplate& t) {
  ForEachChild(xml, [&t](XmlMutableData& child) {
    if (child.GetTagName() != L"Animation") return;
    const AnimationEntry entry = ReadAnimationEntry(child);
    // The four lists grow together, one entry per Animation child, so an index names the same
    // animation in each. A null anim is still pushed.
    t.animationList.push_back(entry.anim);
    t.animationListRgb.push_back(entry.rgb);
    t.animationListAlpha.push_back(entry.alpha);
    t.animationListCels.emplace_back(entry.cels, entry.loops);
  });
}

void ParticleFileReader::ReadForce(XmlMutableData& xml, ParticleSystemTemplate& t) {
  // A missing id uses slot 0.
  const int id = ReadInt(xml, L"id", 0);
  if (id < 0 || id >= ParticleSystemTemplate::kForceSlots) {
    DebugStream() << L"Particle system " << t.id << L": Force id " << id << L" is not a slot from 0 to "
                  << (ParticleSystemTemplate::kForceSlots - 1) << L", ignored";
    return;
  }
  const std::wstring type = ReadText(xml, L"type", L"");
  ParticleForce& slot = t.forces[id];
  ForEachChild(xml, [&](XmlMutableData& child) {
    // Only children whose tag equals the type attribute are read. With an empty type, or a type no
    // branch names, the slot keeps its value. A later matching child overwrites an earlier one.
    if (type.empty() || child.GetTagName() != type) return;
    if (type == L"LinearForce") {
      // a and b feed Particle::ApplyForce, which divides them by the particle's mass.
      slot = {kForceLinear, ReadFloat(child, L"x", 0.0f), ReadFloat(child, L"y", 0.0f)};
    } else if (type == L"AngularForce") {
      slot = {kForceAngular, ReadFloat(child, L"t", 0.0f), 0.0f};
    } else if (type == L"NonLinearForce") {
      // freq is floored there into a whole number of kick chances per second.
      slot = {kForceNonLinear, ReadFloat(child, L"force", 0.0f), ReadFloat(child, L"freq", 0.0f)};
    } else if (type == L"VerticalOscillationForce") {
      // The default period of 0 makes Particle skip that axis.
      slot = {kForceVerticalOscillation, ReadFloat(child, L"amplitude", 0.0f), ReadFloat(child, L"period", 0.0f)};
    } else if (type == L"HorizontalOscillationForce") {
      slot = {kForceHorizontalOscillation, ReadFloat(child, L"amplitude", 0.0f), ReadFloat(child, L"period", 0.0f)};
    }
  });
}

}  // namespace zs
