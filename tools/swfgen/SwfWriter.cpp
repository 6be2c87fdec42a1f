/*
 * Builds a movie from an SwfSpec, with an optional background, the given tags and one ShowFrame
 * per frameCount, and writes byte vectors to files.
 */
#include "tools/swfgen/SwfWriter.h"

#include <fstream>

std::vector<uint8_t> MakeSwf(const SwfSpec& spec) {
  SwfTags tags;
  if (spec.background >= 0) tags.Background(static_cast<uint32_t>(spec.background));
  tags.Append(spec.firstFrame);
  for (int i = 0; i < spec.frameCount; ++i) tags.ShowFrame();
  return MakeMovie(spec.compressed ? 'C' : 'F', spec.width, spec.height, spec.frameRate256, tags, spec.frameCount);
}

bool WriteSwf(const std::string& path, const SwfSpec& spec) { return WriteMovie(path, MakeSwf(spec)); }

bool WriteMovie(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // An empty vector, which a failed compression produces, counts as failure even though the file
  // has still been created and truncated.
  return !bytes.empty() && static_cast<bool>(file);
}
