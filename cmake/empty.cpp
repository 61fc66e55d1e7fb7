// Keeps a room valid while its folder holds headers only.
