// Registers the core services' components by class name, so the package's templates can use them.
#pragma once

void RegisterServiceBehaviours();
