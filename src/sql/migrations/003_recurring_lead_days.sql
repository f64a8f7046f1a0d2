-- Days in advance an occurrence of a recurring item may be entered.

ALTER TABLE recurring_transactions ADD COLUMN lead_days INTEGER NOT NULL DEFAULT 0;
