-- Accounts, the games-platform players bound to them (by a SHA-256 of the player id),
-- sessions (tokens by their SHA-256 only), documents, rank entries with their board
-- keys, and analytics events. Names and texts compare bytewise (COLLATE "C"), as the
-- embedded backend compares them.
CREATE TABLE accounts (
  uid text COLLATE "C" PRIMARY KEY,
  display_name text NOT NULL,
  anonymous boolean NOT NULL,
  created timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE credentials (
  provider text NOT NULL,
  player_hash text NOT NULL,
  uid text COLLATE "C" NOT NULL REFERENCES accounts (uid),
  PRIMARY KEY (provider, player_hash),
  UNIQUE (provider, uid)
);

-- A renewal replaces both tokens. previous_renewal_hash lets the token just replaced
-- renew once more while the new pair is unused: the reply that carried it was lost.
CREATE TABLE sessions (
  access_hash text PRIMARY KEY,
  renewal_hash text NOT NULL UNIQUE,
  previous_renewal_hash text UNIQUE,
  uid text COLLATE "C" NOT NULL REFERENCES accounts (uid),
  access_expires timestamptz NOT NULL,
  used boolean NOT NULL DEFAULT false,
  created timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX sessions_by_account ON sessions (uid);

CREATE TABLE documents (
  collection text COLLATE "C" NOT NULL,
  id text COLLATE "C" NOT NULL,
  body text NOT NULL,
  updated timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (collection, id)
);

-- The two boards read straight from these indexes.
CREATE TABLE rank_entries (
  id text COLLATE "C" PRIMARY KEY,
  level integer NOT NULL,
  exp integer NOT NULL,
  combat integer NOT NULL,
  time text COLLATE "C" NOT NULL,
  body text NOT NULL,
  updated timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX rank_by_level ON rank_entries (level DESC, exp DESC, time, id);
CREATE INDEX rank_by_combat ON rank_entries (combat DESC, time, id);

CREATE TABLE analytics_events (
  seq bigserial PRIMARY KEY,
  uid text COLLATE "C" NOT NULL,
  name text NOT NULL,
  parameters text NOT NULL,
  logged timestamptz NOT NULL DEFAULT now()
);
