// The App record as the framework's application: its answer to each operation the framework
// asks of it. Destroying it runs destroy_app.
#pragma once

#include "framework/application.h"
#include "ui/app.h"

namespace voran::ui {

class VoranApplication final : public framework::Application {
 public:
  explicit VoranApplication(const Services& services) : app_{.services = services} {}
  ~VoranApplication() override { destroy_app(app_); }
  VoranApplication(const VoranApplication&) = delete;
  VoranApplication& operator=(const VoranApplication&) = delete;

  App& app() { return app_; }

  void logic(toolkit::Context& context) override;
  void ui(toolkit::Context& context, toolkit::Ui& root) override;
  // The application keeps nothing in the framework's store and does nothing more at exit; the
  // store is written every 30 seconds, the framework's default.
  void save(framework::Storage& /*storage*/) override {}
  void on_exit() override {}
  platform::Duration auto_save_interval() const override { return {30, 0}; }
  // The same in both themes.
  std::array<float, 4> clear_color(const toolkit::Visuals& /*visuals*/) const override {
    return {8.0f / 255.0f, 8.0f / 255.0f, 8.0f / 255.0f, 180.0f / 255.0f};
  }
  // Every run starts with sections closed and scroll positions at the top.
  bool persist_toolkit_memory() const override { return false; }
  void raw_input_hook(toolkit::Context& /*context*/, toolkit::RawInput& /*input*/) override {}

 private:
  App app_;
};

}  // namespace voran::ui
