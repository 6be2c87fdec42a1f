#include "shell/web/UrlEncoding.h"

#include <gtest/gtest.h>

TEST(UrlEncoding, ValuesAndQueries) {
  EXPECT_EQ(zs::UrlEncodeValue("aZ09-._~ /&=%\r\n\xE9"), "aZ09-._~%20%2F%26%3D%25%0D%0A%E9");
  // A query keeps its pairs and well-formed escapes; anything else is encoded.
  EXPECT_EQ(zs::UrlEncodeQuery("cmd=x&var=a\r\nb%zz%41 %4"), "cmd=x&var=a%0D%0Ab%25zz%41%20%254");
}
