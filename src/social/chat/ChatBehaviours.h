// Registers the chat window's behaviours, which its templates name.
#pragma once

void RegisterChatBehaviours();
