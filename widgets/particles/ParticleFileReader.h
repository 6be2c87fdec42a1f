// Reads the systems of a particle definitions document into the library's templates.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace zs {

class ParticleLibrary;
class XmlMutableData;
struct KeyframeTrack;
struct ParticleDefinition;
struct ParticleSystemTemplate;

class ParticleFileReader {
 public:
  explicit ParticleFileReader(ParticleLibrary& library) : library_(library) {}

  // The document is positioned on its root element and is left there.
  void ReadSystems(XmlMutableData& xml);

 private:
  // Calls visit on each child element of the current one; the document returns to the element.
  static void ForEachChild(XmlMutableData& xml, const std::function<void(XmlMutableData&)>& visit);

  void ReadSystem(XmlMutableData& xml);
  // Particle kinds, links and animation lists are filled anew the first time a load meets a
  // template, so reading the file again does not add them twice.
  void ClearListsOnFirstVisit(int32_t id, ParticleSystemTemplate& t);
  void ReadSetting(XmlMutableData& xml, ParticleSystemTemplate& t);
  void ReadPart(XmlMutableData& xml, ParticleSystemTemplate& t);
  void ReadLinks(XmlMutableData& xml, ParticleSystemTemplate& t);
  void ReadEmitter(XmlMutableData& xml, ParticleSystemTemplate& t);
  void ReadEmitterKindChild(XmlMutableData& xml, ParticleSystemTemplate& t);
  void ReadEmitterCommonChild(XmlMutableData& xml, ParticleSystemTemplate& t);
  void ReadParticle(XmlMutableData& xml, ParticleSystemTemplate& t);
  void ReadParticleChild(XmlMutableData& xml, ParticleDefinition& d);
  void ReadAnimation(XmlMutableData& xml, ParticleSystemTemplate& t);
  void ReadAnimationList(XmlMutableData& xml, ParticleSystemTemplate& t);
  void ReadForce(XmlMutableData& xml, ParticleSystemTemplate& t);
  // Keys of tracks that share one element ("value", or "r","g","b", or "x","y").
  static void ReadKeyframes(XmlMutableData& xml, KeyframeTrack* tracks, const wchar_t* const* names, int count,
                            bool withDev);

  ParticleLibrary& library_;
  std::set<int32_t> visited_;
};

}  // namespace zs
