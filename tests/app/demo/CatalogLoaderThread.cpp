/*
 * Loads the catalogue, runs afterLoad if set, then publishes completion.
 */
#include "tests/app/demo/CatalogLoaderThread.h"

#include "levels/CatalogLoading.h"

int CatalogLoaderThread::Run() {
  RegisterCatalogFactories();
  if (afterLoad_) afterLoad_();
  done_.store(true, std::memory_order_release);
  return 0;
}
