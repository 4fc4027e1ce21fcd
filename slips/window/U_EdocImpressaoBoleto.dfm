inherited F_eDocImpressaoBoleto: TF_eDocImpressaoBoleto
  Width = 420
  Height = 120
  Caption = 'Detalhe Nota Faturada'
  inherited Panel_ToolBar: TPanel
    Width = 420
    inherited Panel_TopToolBar: TPanel
      Width = 420
      inherited ToolBar1: TToolBar
        Width = 420
        inherited B_OK: TSpeedButton
          Visible = False
        end
        inherited B_Cancela: TSpeedButton
          Visible = False
        end
        object B_ImpressaoLaser: TSpeedButton
          Width = 60
          Caption = '&Impressão'
          Visible = False
        end
        object b_Sair: TSpeedButton
          Width = 60
          Caption = '&Sair'
        end
      end
    end
  end
  object Q_Impressao_Boleto_Laser: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Impressao_Boleto_Avulsa_Laser: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Parametros: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ParametrosFinanceiro: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ParametrosCobranca: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_DadosCedente: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Observacao_Banco: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_AgenciaBoleto: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Duplicata: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Duplicata: TDataSource
    DataSet = Q_Duplicata
  end
  object qryDadosEmail: TQuery
    DatabaseName = 'Data_Base'
  end
  object qryEntidade: TQuery
    DatabaseName = 'Data_Base'
  end
end
