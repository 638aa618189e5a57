-- The tests' private PipeWire (sound_server.sh): the system's 90-enable-all.lua without the
-- device monitors (no sound card, camera) and without suspending idle nodes.
load_module("metadata")
default_access.enable()
device_defaults.enable()
stream_defaults.enable()
load_script("intended-roles.lua")
