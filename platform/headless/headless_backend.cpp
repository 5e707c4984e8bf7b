// The scripted backend (not built yet).
