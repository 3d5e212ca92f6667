// removed when the first text source lands
