// Writes the demo movie: make_demo_swf <output file>.
#include <cstdio>

#include "tools/swfgen/DemoMovie.h"
#include "tools/swfgen/SwfWriter.h"

int main(int argc, char** argv) {
  // Exactly one argument, the output path, is accepted; anything else exits with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_demo_swf <output.swf>\n");
    return 2;
  }
  // A failed write, or an empty movie, exits with 1.
  if (!WriteMovie(argv[1], demomovie::MakeDemoMovie())) {
    std::fprintf(stderr, "make_demo_swf: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
