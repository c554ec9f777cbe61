// Registers the numbered boss classes and the shield under their class names, so the templates
// "Boss_{0}" can carry them.
#pragma once

void RegisterBossBehaviours();
