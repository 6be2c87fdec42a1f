// Writes the demo movie: make_demo_swf <output file>.
#include <cstdio>

#include "tools/swfgen/SwfWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_demo_swf <output.swf>\n");
    return 2;
  }
  SwfSpec spec;
  spec.compressed = true;
  spec.width = 320;
  spec.height = 240;
  spec.frameRate256 = 12 * 256;
  spec.frameCount = 48;
  spec.background = 0x336699;
  if (!WriteSwf(argv[1], spec)) {
    std::fprintf(stderr, "make_demo_swf: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
