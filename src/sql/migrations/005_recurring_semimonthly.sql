-- The two days of the month of a semi-monthly item (0 is the last day).

ALTER TABLE recurring_transactions ADD COLUMN semimonthly_day_1 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE recurring_transactions ADD COLUMN semimonthly_day_2 INTEGER NOT NULL DEFAULT 15;
