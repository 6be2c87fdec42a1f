// The designer mode's link with the outside designer helper library: it opens the library's
// bridge when the mode has opened, sends it the model descriptions and hair styles of both
// genders, and carries out the library's callbacks on the designer's model. OLE is started for
// exactly the link's lifetime.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/istring.h"
#include "platform/vgg3helper/VGG3HelperDLL.h"

class DressedModelActor;
class KitViewActor;
class SpecialDesignerMode;

namespace Internal {

class SDModeExtras : public IVGG3CommunicationLink {
 public:
  // A narrow argument as the library gave it: none for a null pointer.
  using Arg = std::optional<std::wstring>;

  explicit SDModeExtras(SpecialDesignerMode& mode);
  // Closes the bridge (also one never opened) when the library can, then ends OLE.
  virtual ~SDModeExtras();
  SDModeExtras(const SDModeExtras&) = delete;
  SDModeExtras& operator=(const SDModeExtras&) = delete;

  // The callbacks. One that arrives on another thread than the mode's waits for the mode's next
  // frame (RunQueuedCallbacks), since the screen's items take no lock.
  void DressModel(const char* gender, const char* description, const char* hair, const char* category,
                  const char* name, const char* baseColor, const char* pattern, const char* patternColor,
                  const char* accentColor) override;
  void PutOnItem(const char* name) override;
  void ReloadClothingData() override;

  // Nothing without the library's OpenBridge.
  void OpenBridge();
  void SendModelDescriptions(const istring& gender);
  void SendModelHairs(const istring& gender);
  // Shows the kit in the colours and pattern directly on the view; the model's own piece
  // property stays as it was.
  void DressKitView(KitViewActor& view, const std::wstring& kit, const std::wstring& baseColor,
                    const std::wstring& pattern, const std::wstring& patternColor, const std::wstring& accentColor);
  // On the mode's thread: the callbacks that came from elsewhere, in arrival order.
  void RunQueuedCallbacks();

  HelperBridge* GetBridge() const { return bridge_; }

 private:
  void DressModelNow(const Arg& gender, const Arg& description, const Arg& hair, const Arg& category, const Arg& name,
                     const Arg& baseColor, const Arg& pattern, const Arg& patternColor, const Arg& accentColor);
  void PutOnItemNow(const std::wstring& name);
  // Runs the call now on the mode's thread, else queues it.
  void RunOrQueue(std::function<void()> call);
  DressedModelActor* Model() const;
  void SendList(const istring& gender, const wchar_t* maleList, const wchar_t* femaleList,
                void (HelperBridge::*add)(const char*, const char*));

  HelperBridge* bridge_ = nullptr;  // the library's
  SpecialDesignerMode& mode_;
  std::thread::id modeThread_;
  std::mutex queueLock_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace Internal
