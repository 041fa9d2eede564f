#pragma once
// Shared fixtures and test doubles for the engine and game tests.
